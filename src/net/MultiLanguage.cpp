/*
 * Fills the word table for one language and looks words up in it.
 */
#include "net/MultiLanguage.h"

namespace Zeph::Net {

// The first call wins: CN after EN changes nothing until Reset().
void MultiLanguage::InitLang(LangType lang) {
    if (_isInit) return;
    _isInit = true;
    if (lang == LangType::EN) {
        _langDict = {
            {"in", " in "}, {"game", " game "}, {"win", " win "}, {"coin", " coin "}, {"said", " said: "}};
    } else if (lang == LangType::CN) {
        _langDict = {{"in", "在"}, {"game", "游戏"}, {"win", "赢得"}, {"coin", "金币"}, {"said", "说："}};
    }
}

// Uses find() because operator[] would insert an empty entry for an unknown key.
std::string MultiLanguage::Word(const std::string& key) {
    const auto it = _langDict.find(key);
    return it == _langDict.end() ? std::string() : it->second;
}

void MultiLanguage::Reset() {
    _isInit = false;
    _langDict.clear();
}

}  // namespace Zeph::Net
