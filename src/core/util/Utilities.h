#pragma once
// The shared static functions: JSON value readers, Base64 text, UTF-8 buffers, MD5 texts, time
// stamps, delayed actions, numbers, date arithmetic, host-activity calls, game-data unpacking,
// and two values kept in the local file store (upload sequence number, guest name).
#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Bytes.h"
#include "core/util/DateTime.h"
#include "core/util/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

class Utilities {
  public:
    // --- JSON value readers: a missing key gives none silently; a value that does not parse
    // gives none and logs the error "parse int err " (and so on) with the parse error's text.
    static std::optional<std::int32_t> parseIntFromJsonDict(const Json& dict, std::string_view key);
    static std::optional<std::int64_t> parseInt64FromJsonDict(const Json& dict, std::string_view key);
    static std::optional<float> parseFloatFromJsonDict(const Json& dict, std::string_view key);
    static std::optional<bool> parseBoolFromJsonDict(const Json& dict, std::string_view key);
    static std::optional<std::vector<std::int32_t>> parseIntList(const Json& objectList);
    static std::optional<std::vector<std::int64_t>> parseInt64List(const Json& objectList);

    // --- Text and digests.
    // Base64 (standard alphabet, "=" padding, no line breaks) of the UTF-8 bytes.
    static std::string Encrypt(std::string_view raw);
    // The text of Base64 `enc`, blanks and line ends skipped; not Base64: error logged, none.
    static std::optional<std::string> Decrypt(std::string_view enc);
    static Bytes GetUTF8Buffer(std::string_view s);
    static std::string GetStringFromUTF8Buffer(const Bytes& buf);
    // 32 lower-case hexadecimal digits.
    static std::string MD5SUM(std::string_view strToEncrypt);
    static std::optional<std::string> MD5SUM(const std::optional<Bytes>& bytes);

    // --- Time. Whole UTC seconds since 1970 on the device clock (64-bit: no 2038 wrap).
    static std::int64_t GetTimeStamp();

    // --- Delayed actions: a routine, started by the caller on one of its own components, that
    // waits `dTime` seconds of scaled game time and then runs `action` once. Stopping the
    // routine (the component destroyed or its object deactivated) means the action never runs.
    static Engine::Routine DelayAction(float dTime, std::function<void()> action);

    // --- Scene helpers.
    // Drawing layer names of the sorting layers -3 to 2; "Default" for any other value.
    static const char* ConvertSortingLayerToLayerName(std::int32_t sortingLayer);
    // The transform of the scene's UI root; null when the scene has none.
    static Engine::Transform* GetUIRootTransform();
    // Sets the text of the label `obj` carries; nothing for a null object or one without a label.
    static void SetUILableText(Engine::GameObject* obj, std::string_view text);
    // 0xRRGGBBAA as red, green, blue and alpha, each divided by 255. (No colour type here: this header
    // is read beside OpenSSL's, whose global "UI" the toolkit's namespace would clash with.)
    static std::array<float, 4> Int2Color(std::uint32_t color);
    // True when none of the text, function and modifier keys, nor the primary pointer button, went
    // down in this frame; the Ext form checks arrows, Tab, brackets, Escape and joystick button 1.
    static bool checkExcludeKeyCode();
    static bool checkExcludeKeyCodeExt();

    // --- Effects under `parent`: the "Aperture" child when `only` is set and it exists, else a copy
    // of `EffectPrefab` placed at `startVec` (the origin when absent; local or world by `bLocal`) with
    // its local scale multiplied, then activated. The routine forms act in their first step and end
    // one frame later. The copy (or the Aperture child) is returned by the immediate forms; null when
    // there is no parent or nothing to copy. A copy the routine forms make removes itself
    // kPlayedEffectSeconds after it was shown, longer than any effect they play lasts.
    static constexpr float kPlayedEffectSeconds = 2.0f;
    static Engine::GameObject* PlayEffect(Engine::GameObject* parent, const Engine::GameObject* EffectPrefab,
                                          bool only, float scale, std::optional<Engine::Vector3> startVec,
                                          bool bLocal);
    static Engine::GameObject* PlayEffectTest(Engine::GameObject* parent,
                                              const Engine::GameObject* EffectPrefab, bool only, float scale,
                                              std::optional<Engine::Vector3> startVec, bool bLocal);
    static Engine::Routine PlayEffectCoroutine(Engine::GameObject* parent,
                                               const Engine::GameObject* EffectPrefab, bool only, float scale,
                                               std::optional<Engine::Vector3> startVec, bool bLocal);
    static Engine::Routine PlayEffectCoroutineTest(Engine::GameObject* parent,
                                                   const Engine::GameObject* EffectPrefab, bool only,
                                                   float scale, std::optional<Engine::Vector3> startVec,
                                                   bool bLocal);

    // The phone's idle timer does not exist here: does nothing.
    static void SetIdleTimerDisabled(bool /*enable*/) {}

    // --- Numbers.
    static constexpr std::int32_t MAX_DATA_OF_EMPTY_LIST = -99999999;
    static std::int32_t GetMaxData(const std::vector<std::int32_t>& listData);
    static std::int32_t GetMaxData(const Json& listData);  // a JSON list of integers
    static std::int64_t getLevelByExp(std::int64_t exp);
    // Cents as "$1,234.56".
    static std::string getCurrencyString(std::int64_t amount);
    template <class T>
    static std::vector<T> RemoveArrayElementAtIndex(std::size_t index, const std::vector<T>& sourceArray) {
        std::vector<T> out;
        out.reserve(sourceArray.empty() ? 0 : sourceArray.size() - 1);
        for (std::size_t i = 0; i < sourceArray.size(); ++i)
            if (i != index) out.push_back(sourceArray[i]);
        return out;
    }

    // --- Dates; the time of day stays as it was.
    static DateTime FirstDayOfMonth(const DateTime& date);
    static DateTime LastDayOfMonth(const DateTime& date);
    static DateTime FirstDayOfPreviousMonth(const DateTime& date);
    static DateTime LastDayOfPrdviousMonth(const DateTime& date);
    // Whole days from `startDay` to `endDay` plus one (the first day counts as day 1); 1 when
    // either text does not parse.
    static std::int32_t GetDayDelta(std::string_view startDay, std::string_view endDay);

    // --- Host activity. None (and a warning) when the activity or the method is missing.
    static std::optional<std::string> getUsername();
    static std::optional<std::string> getVersion();
    static std::optional<std::string> getAndroidMetaData(std::string_view key);
    static void BringVersionCheckDlg(std::string_view newVer, std::string_view prompt, bool isForce,
                                     std::string_view uri);

    // --- Game-data unpacking.
    static void gabXor(Bytes* buf);
    // XOR in place, then gzip decompression; none for no input or data that does not inflate.
    static std::optional<Bytes> gdUnpack(Bytes* buf);
    static void CopyTo(std::istream& src, std::ostream& dest);

    // --- Values kept in the local file store.
    static constexpr std::int64_t MAX_SEQ_NO = 100000;
    static constexpr const char* RANDOM_SEED_KEY = "rs";
    // The next upload sequence number: the stored one plus 1, 0 after 99999, a random start.
    static std::string getRandSeqNo();
    // "Guest" and five digits, made once and kept as the misc string "guest_name".
    static std::string getGuestName();
};
