#include "slotmath/config/ConfigDataBinary.h"

#include <stdexcept>

#include "platform/serialization/Nrbf.h"

namespace Zeph::Data {
namespace {

constexpr const char* kLibrary = "Marzelle.SlotMath";
constexpr const char* kConfigData = "Zeph.Data.ConfigData";
constexpr const char* kWins = "Zeph.Data.ConfigDataWins";
constexpr const char* kMiniGame = "Zeph.Data.ConfigDataMiniGame";
constexpr const char* kFileHeader = "Zeph.Data.FileHeader";

using Nrbf::ElementType;
using Nrbf::PrimitiveType;
using Nrbf::ValuePtr;

// --- writing ---

ValuePtr IntArray(const IntList& list) {
    return Nrbf::MakePrimitiveArray(PrimitiveType::Int32, std::vector<int64_t>(list.begin(), list.end()));
}

ValuePtr IntArrayArray(const IntListList& rows) {
    std::vector<ValuePtr> elements;
    for (const auto& row : rows)
        elements.push_back(IntArray(row));
    ElementType type{ElementType::Kind::PrimitiveArray, PrimitiveType::Int32, {}, {}};
    return Nrbf::MakeArray(type, std::move(elements));
}

ValuePtr IntArrayArrayArray(const IntListListList& reels) {
    std::vector<ValuePtr> elements;
    for (const auto& reel : reels)
        elements.push_back(IntArrayArray(reel));
    return Nrbf::MakeArray(ElementType{}, std::move(elements));
}

Nrbf::Object Class(const char* name, std::vector<Nrbf::Member> members) {
    return Nrbf::Object{name, kLibrary, std::move(members)};
}

ValuePtr Header(const FileHeader& h) {
    return Nrbf::MakeObject(
        Class(kFileHeader,
              {{"_flag", Nrbf::MakePrimitiveArray(PrimitiveType::Byte, {h._flag.begin(), h._flag.end()})},
               {"_timeStamp", Nrbf::MakeInt32(h._timeStamp)},
               {"_version", Nrbf::MakeInt32(h._version)},
               {"_headerLen", Nrbf::MakeInt16(h._headerLen)}}));
}

ValuePtr MiniGame(const ConfigDataMiniGame& m) {
    return Nrbf::MakeObject(
        Class(kMiniGame, {{"_header", Header(m._header)},
                          {"_type", Nrbf::MakeInt32(m._type)},
                          {"_typeName", Nrbf::MakeString(m._typeName)},
                          {"_mustOnActivePayLine", Nrbf::MakeBool(m._mustOnActivePayLine)},
                          {"_countType", Nrbf::MakeInt32(m._countType)},
                          {"_count", Nrbf::MakeInt32(m._count)},
                          {"_typeItemCount", Nrbf::MakeInt32(m._typeItemCount)},
                          {"_typeCount", Nrbf::MakeInt32(m._typeCount)},
                          {"_miniGameName", Nrbf::MakeString(m._miniGameName)},
                          {"_listTypeData", IntArray(m._listTypeData)}}));
}

// --- reading ---

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const Nrbf::Object& AsClass(const ValuePtr& v, const char* className, const std::string& where) {
    const auto* o = v ? std::get_if<Nrbf::Object>(&v->v) : nullptr;
    if (!o || o->className != className) throw Malformed(where + ": expected a " + className);
    return *o;
}

const ValuePtr& Field(const Nrbf::Object& o, const char* name) {
    for (const auto& m : o.members)
        if (m.name == name) return m.value;
    throw Malformed(o.className + " has no member " + name);
}

bool IsNull(const ValuePtr& v) {
    return std::holds_alternative<Nrbf::Null>(v->v);
}

int64_t PrimitiveField(const Nrbf::Object& o, const char* name, PrimitiveType type) {
    const auto* p = std::get_if<Nrbf::Primitive>(&Field(o, name)->v);
    if (!p || p->type != type) throw Malformed(o.className + "." + name + ": wrong primitive type");
    return p->value;
}
int32_t Int32Field(const Nrbf::Object& o, const char* name) {
    return static_cast<int32_t>(PrimitiveField(o, name, PrimitiveType::Int32));
}
bool BoolField(const Nrbf::Object& o, const char* name) {
    return PrimitiveField(o, name, PrimitiveType::Boolean) != 0;
}

std::string StringField(const Nrbf::Object& o, const char* name) {
    const auto& v = Field(o, name);
    if (IsNull(v)) return {};
    const auto* s = std::get_if<Nrbf::String>(&v->v);
    if (!s) throw Malformed(o.className + "." + name + ": expected a string");
    return s->text;
}

IntList ToIntList(const ValuePtr& v, const std::string& where) {
    if (IsNull(v)) return {};
    const auto* a = std::get_if<Nrbf::PrimitiveArray>(&v->v);
    if (!a || a->type != PrimitiveType::Int32) throw Malformed(where + ": expected an Int32 array");
    return IntList(a->values.begin(), a->values.end());
}

IntListList ToIntListList(const ValuePtr& v, const std::string& where) {
    if (IsNull(v)) return {};
    const auto* a = std::get_if<Nrbf::Array>(&v->v);
    if (!a) throw Malformed(where + ": expected an array of Int32 arrays");
    IntListList rows;
    for (const auto& e : a->elements)
        rows.push_back(ToIntList(e, where));
    return rows;
}

IntListListList ToIntListListList(const ValuePtr& v, const std::string& where) {
    if (IsNull(v)) return {};
    const auto* a = std::get_if<Nrbf::Array>(&v->v);
    if (!a) throw Malformed(where + ": expected an array of reels");
    IntListListList reels;
    for (const auto& e : a->elements)
        reels.push_back(ToIntListList(e, where));
    return reels;
}

FileHeader ToHeader(const ValuePtr& v) {
    FileHeader h;
    if (IsNull(v)) return h;
    const auto& o = AsClass(v, kFileHeader, "_header");
    const auto& flag = Field(o, "_flag");
    if (!IsNull(flag)) {
        const auto* a = std::get_if<Nrbf::PrimitiveArray>(&flag->v);
        if (!a || a->type != PrimitiveType::Byte || a->values.size() != h._flag.size())
            throw Malformed("FileHeader._flag: expected 4 bytes");
        for (size_t i = 0; i < h._flag.size(); ++i)
            h._flag[i] = static_cast<uint8_t>(a->values[i]);
    }
    h._timeStamp = Int32Field(o, "_timeStamp");
    h._version = Int32Field(o, "_version");
    h._headerLen = static_cast<int16_t>(PrimitiveField(o, "_headerLen", PrimitiveType::Int16));
    return h;
}

ConfigDataMiniGame ToMiniGame(const ValuePtr& v) {
    const auto& o = AsClass(v, kMiniGame, "_listMiniGame");
    ConfigDataMiniGame m;
    m._header = ToHeader(Field(o, "_header"));
    m._type = Int32Field(o, "_type");
    m._typeName = StringField(o, "_typeName");
    m._mustOnActivePayLine = BoolField(o, "_mustOnActivePayLine");
    m._countType = Int32Field(o, "_countType");
    m._count = Int32Field(o, "_count");
    m._typeItemCount = Int32Field(o, "_typeItemCount");
    m._typeCount = Int32Field(o, "_typeCount");
    m._miniGameName = StringField(o, "_miniGameName");
    m._listTypeData = ToIntList(Field(o, "_listTypeData"), "_listTypeData");
    return m;
}

}  // namespace

std::vector<uint8_t> EncodeConfigData(const ConfigData& c) {
    const auto& w = c._wins;
    std::vector<ValuePtr> games;
    for (const auto& m : c._listMiniGame)
        games.push_back(MiniGame(m));
    const auto root = Class(
        kConfigData,
        {{"_id", Nrbf::MakeString(c._id)},
         {"_name", Nrbf::MakeString(c._name)},
         {"_level", Nrbf::MakeInt32(c._level)},
         {"_betsUnit", IntArrayArray(c._betsUnit)},
         {"_auto", IntArrayArray(c._auto)},
         {"_wins", Nrbf::MakeObject(Class(kWins, {{"_jackpot", Nrbf::MakeInt32(w._jackpot)},
                                                  {"_mega", Nrbf::MakeInt32(w._mega)},
                                                  {"_huge", Nrbf::MakeInt32(w._huge)},
                                                  {"_big", Nrbf::MakeInt32(w._big)}}))},
         {"_payLines", IntArrayArray(c._payLines)},
         {"_payTables", IntArrayArray(c._payTables)},
         {"_reels", IntArrayArrayArray(c._reels)},
         {"_alternateReels", IntArrayArrayArray(c._alternateReels)},
         {"_dontShuffle", Nrbf::MakeBool(c._dontShuffle)},
         {"_listMiniGame",
          Nrbf::MakeArray(ElementType{ElementType::Kind::Class, PrimitiveType::Int32, kMiniGame, kLibrary},
                          std::move(games))},
         {"_scatterToBox", Nrbf::MakeInt32(c._scatterToBox)}});
    return Nrbf::Write(Nrbf::Value{root});
}

std::shared_ptr<ConfigData> DecodeConfigData(std::span<const uint8_t> bytes, std::string* error) {
    const auto result = Nrbf::Read(bytes);
    if (!result.root) {
        if (error) *error = result.error;
        return nullptr;
    }
    try {
        const auto& o = AsClass(result.root, kConfigData, "root object");
        auto c = std::make_shared<ConfigData>();
        c->_id = StringField(o, "_id");
        c->_name = StringField(o, "_name");
        c->_level = Int32Field(o, "_level");
        c->_betsUnit = ToIntListList(Field(o, "_betsUnit"), "_betsUnit");
        c->_auto = ToIntListList(Field(o, "_auto"), "_auto");
        const auto& wins = Field(o, "_wins");
        if (!IsNull(wins)) {
            const auto& w = AsClass(wins, kWins, "_wins");
            c->_wins._jackpot = Int32Field(w, "_jackpot");
            c->_wins._mega = Int32Field(w, "_mega");
            c->_wins._huge = Int32Field(w, "_huge");
            c->_wins._big = Int32Field(w, "_big");
        }
        c->_payLines = ToIntListList(Field(o, "_payLines"), "_payLines");
        c->_payTables = ToIntListList(Field(o, "_payTables"), "_payTables");
        c->_reels = ToIntListListList(Field(o, "_reels"), "_reels");
        c->_alternateReels = ToIntListListList(Field(o, "_alternateReels"), "_alternateReels");
        c->_dontShuffle = BoolField(o, "_dontShuffle");
        const auto& games = Field(o, "_listMiniGame");
        if (!IsNull(games)) {
            const auto* a = std::get_if<Nrbf::Array>(&games->v);
            if (!a) throw Malformed("_listMiniGame: expected an array");
            for (const auto& g : a->elements)
                if (!IsNull(g)) c->_listMiniGame.push_back(ToMiniGame(g));
        }
        c->_scatterToBox = Int32Field(o, "_scatterToBox");
        return c;
    } catch (const Malformed& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

}  // namespace Zeph::Data
