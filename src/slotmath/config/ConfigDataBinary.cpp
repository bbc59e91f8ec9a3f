/*
 * Turns a ConfigData into the bytes of a serialized object graph and back. Encoding builds a tree
 * of Nrbf values from the innermost lists outwards and hands the root to Nrbf::Write. Decoding
 * lets Nrbf::Read build the tree, then looks members up by name and checks their types before
 * copying. The first mismatch throws Malformed, which DecodeConfigData turns into nullptr and an
 * error text. One Lists object per decode carries the budget that all its lists share.
 */
#include "slotmath/config/ConfigDataBinary.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/serialization/Nrbf.h"

namespace Zeph::Data {
namespace {

// The assembly our data classes belong to, as a runtime would name it.
constexpr const char* kLibrary = "ZephData, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Appears only inside generic type names here: the list objects themselves are written with an
// empty library name.
constexpr const char* kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// These names are both written and compared on reading, where AsClass wants an exact match.
// Changing one makes existing files undecodable.
constexpr const char* kConfigData = "Zeph.Data.ConfigData";
constexpr const char* kWins = "Zeph.Data.ConfigDataWins";
constexpr const char* kMiniGame = "Zeph.Data.ConfigDataMiniGame";
constexpr const char* kFileHeader = "Zeph.Data.FileHeader";
// Reading tests only this start of a list's class name, so the element type and library version in
// the rest are not compared. The items are checked by their own type instead.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

using Nrbf::ElementType;
using Nrbf::PrimitiveType;
using Nrbf::ValuePtr;

// --- writing: the fields as the runtime's serializer writes a List<T> (items, size, version) ---

// The runtime's assembly-qualified name of a system or of one of our types.
std::string Qualified(const std::string& name, const char* library) {
    return name + ", " + library;
}
std::string ListOf(const std::string& qualifiedElement) {
    // The double brackets enclose one assembly-qualified type argument, so the element name must
    // already carry its library.
    return std::string(kListPrefix) + qualifiedElement + "]]";
}
const std::string& IntListName() {
    // Built on first use and kept for the whole run, so the returned reference stays valid.
    static const std::string name = ListOf(Qualified("System.Int32", kCoreLibrary));
    return name;
}
const std::string& IntListListName() {
    // The element is itself a List, which lives in the core library, hence the same library name
    // at both levels.
    static const std::string name = ListOf(Qualified(IntListName(), kCoreLibrary));
    return name;
}

// An empty list is written as an object with an empty array and size 0, not as null. The _version
// member is always 0 and is ignored on reading.
ValuePtr List(const std::string& listName, ValuePtr items, size_t size) {
    return Nrbf::MakeObject(Nrbf::Object{listName,
                                         "",
                                         {{"_items", std::move(items)},
                                          {"_size", Nrbf::MakeInt32(static_cast<int32_t>(size))},
                                          {"_version", Nrbf::MakeInt32(0)}}});
}

ValuePtr IntArray(const IntList& list) {
    return List(
        IntListName(),
        Nrbf::MakePrimitiveArray(PrimitiveType::Int32, std::vector<int64_t>(list.begin(), list.end())),
        list.size());
}

ValuePtr IntArrayArray(const IntListList& rows) {
    std::vector<ValuePtr> elements;
    for (const auto& row : rows)
        elements.push_back(IntArray(row));
    // The array's element type must name the same list type as the elements that IntArray
    // produced, so both take it from IntListName.
    ElementType type{ElementType::Kind::SystemClass, PrimitiveType::Int32, IntListName(), {}};
    return List(IntListListName(), Nrbf::MakeArray(type, std::move(elements)), rows.size());
}

// One level deeper than IntArrayArray: reels, then items, then the numbers of an item.
ValuePtr IntArrayArrayArray(const IntListListList& reels) {
    std::vector<ValuePtr> elements;
    for (const auto& reel : reels)
        elements.push_back(IntArrayArray(reel));
    ElementType type{ElementType::Kind::SystemClass, PrimitiveType::Int32, IntListListName(), {}};
    return List(ListOf(Qualified(IntListListName(), kCoreLibrary)),
                Nrbf::MakeArray(type, std::move(elements)), reels.size());
}

ValuePtr MiniGameList(std::vector<ValuePtr> games) {
    // Taken before the move: the arguments of List may be evaluated in any order, so games.size()
    // beside std::move(games) could see an emptied vector.
    const size_t size = games.size();
    // Uses Class with a library, unlike the lists above, because the element type is one of our
    // own rather than a system class.
    ElementType type{ElementType::Kind::Class, PrimitiveType::Int32, kMiniGame, kLibrary};
    return List(ListOf(Qualified(kMiniGame, kLibrary)), Nrbf::MakeArray(type, std::move(games)), size);
}

Nrbf::Object Class(const char* name, std::vector<Nrbf::Member> members) {
    return Nrbf::Object{name, kLibrary, std::move(members)};
}

// The flag goes out as an array of exactly 4 bytes and the length as Int16. ToHeader refuses any
// other count or type.
ValuePtr Header(const FileHeader& h) {
    return Nrbf::MakeObject(
        Class(kFileHeader,
              {{"_flag", Nrbf::MakePrimitiveArray(PrimitiveType::Byte, {h._flag.begin(), h._flag.end()})},
               {"_timeStamp", Nrbf::MakeInt32(h._timeStamp)},
               {"_version", Nrbf::MakeInt32(h._version)},
               {"_headerLen", Nrbf::MakeInt16(h._headerLen)}}));
}

// ToMiniGame looks up these same member names, so a field added or renamed here must change there
// too. A file without a member that ToMiniGame asks for is refused.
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

// Accepts a null pointer as well as a null record and refuses both, so a caller that allows null
// has to test for it first. The where text only serves the error message.
const Nrbf::Object& AsClass(const ValuePtr& v, const char* className, const std::string& where) {
    const auto* o = v ? std::get_if<Nrbf::Object>(&v->v) : nullptr;
    if (!o || o->className != className) throw Malformed(where + ": expected a " + className);
    return *o;
}

// Searches by name, so the order of members in the file does not matter and unknown extra ones are
// ignored. The reference points into the object and lives only as long as the graph.
const ValuePtr& Field(const Nrbf::Object& o, const char* name) {
    for (const auto& m : o.members)
        if (m.name == name) return m.value;
    throw Malformed(o.className + " has no member " + name);
}

// Tests for a null record in the file. The pointer itself is dereferenced and must not be null.
bool IsNull(const ValuePtr& v) {
    return std::holds_alternative<Nrbf::Null>(v->v);
}

// The stored type must match exactly: an Int16 where an Int32 is expected is refused, not widened.
// The narrowing casts in the callers rely on this check.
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

// A null string becomes an empty one, so the two cannot be told apart after decoding.
std::string StringField(const Nrbf::Object& o, const char* name) {
    const auto& v = Field(o, name);
    if (IsNull(v)) return {};
    const auto* s = std::get_if<Nrbf::String>(&v->v);
    if (!s) throw Malformed(o.className + "." + name + ": expected a string");
    return s->text;
}

// What a list field holds: a List<T> object (its first _size items), or, in files of the earlier inline
// form, the array itself. A shared array counts each time it is used, against one budget per file, so a
// small file cannot make the decoder produce an unbounded amount of data.
class Lists {
  public:
    // A null field and a list with null items both give an empty result. A List object's array may
    // be longer than the list, as spare capacity: with 8 values and _size 5, only the first 5 are
    // copied.
    IntList Ints(const ValuePtr& v, const std::string& where) {
        IntList out;
        if (IsNull(v)) return out;
        size_t size = 0;
        const auto& items = Items(v, where, &size);
        if (IsNull(items)) return out;
        const auto* a = std::get_if<Nrbf::PrimitiveArray>(&items->v);
        if (!a || a->type != PrimitiveType::Int32) throw Malformed(where + ": expected an Int32 array");
        if (size == kAll) size = a->values.size();
        // Must come before the copy, which would otherwise run past the end of the array.
        if (size > a->values.size()) throw Malformed(where + ": list size larger than its items");
        // Charged before anything is copied, so a list over the budget costs no memory.
        Spend(size, where);
        out.assign(a->values.begin(), a->values.begin() + static_cast<std::ptrdiff_t>(size));
        return out;
    }

    // Works like Ints for an array of values, calling each once per item in order. The callback
    // may call back into the same Lists object, which is how reels nest three levels deep.
    template <typename T, typename Fn>
    std::vector<T> Nested(const ValuePtr& v, const std::string& where, Fn each) {
        std::vector<T> out;
        if (IsNull(v)) return out;
        size_t size = 0;
        const auto& items = Items(v, where, &size);
        if (IsNull(items)) return out;
        const auto* a = std::get_if<Nrbf::Array>(&items->v);
        if (!a) throw Malformed(where + ": expected an array of lists");
        if (size == kAll) size = a->elements.size();
        if (size > a->elements.size()) throw Malformed(where + ": list size larger than its items");
        // Charges one unit per element on top of what the inner lists charge, so even a long array
        // of empty lists uses up the budget.
        Spend(size, where);
        for (size_t i = 0; i < size; ++i)
            out.push_back(each(a->elements[i]));
        return out;
    }

  private:
    // Marks a bare array that has no size of its own. A file cannot produce it, since _size is a
    // non-negative 32-bit number.
    static constexpr size_t kAll = ~size_t{0};
    // 4,194,304 values for all lists of one file together.
    static constexpr size_t kBudget = size_t{1} << 22;
    size_t spent_ = 0;

    // The sum never goes down. Reaching the limit exactly is allowed, one value more throws.
    void Spend(size_t n, const std::string& where) {
        spent_ += n;
        if (spent_ > kBudget) throw Malformed(where + ": the lists hold more values than the limit");
    }

    // The items of a List<T> object and its size, or the value itself with kAll.
    static const ValuePtr& Items(const ValuePtr& v, const std::string& where, size_t* size) {
        const auto* o = std::get_if<Nrbf::Object>(&v->v);
        // Not an object, so it should be the array itself; Ints and Nested check that it is.
        if (!o) {
            *size = kAll;
            return v;
        }
        if (!o->className.starts_with(kListPrefix))
            throw Malformed(where + ": expected a list, not " + o->className);
        const int32_t n = Int32Field(*o, "_size");
        // Has to precede the cast: -1 converted to size_t equals kAll and would be taken as the
        // whole array.
        if (n < 0) throw Malformed(where + ": negative list size");
        *size = static_cast<size_t>(n);
        const auto& items = Field(*o, "_items");
        // Null items are accepted with size 0 only, and the callers then return an empty list.
        if (IsNull(items) && n > 0) throw Malformed(where + ": list size larger than its items");
        return items;
    }
};

// A null header, or a null flag inside one, leaves the zero defaults in place.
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

// Takes lists by reference so that the data lists of all blocks draw on the same budget as the
// reels and tables. A null block would throw in AsClass, so the caller filters those out.
ConfigDataMiniGame ToMiniGame(const ValuePtr& v, Lists& lists) {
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
    m._listTypeData = lists.Ints(Field(o, "_listTypeData"), "_listTypeData");
    return m;
}

}  // namespace

std::vector<uint8_t> EncodeConfigData(const ConfigData& c) {
    const auto& w = c._wins;
    std::vector<ValuePtr> games;
    for (const auto& m : c._listMiniGame)
        games.push_back(MiniGame(m));
    // The names must match those read in DecodeConfigData. The wins and every list are written as
    // objects even when they hold defaults or are empty.
    const auto root = Class(
        kConfigData, {{"_id", Nrbf::MakeString(c._id)},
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
                      {"_listMiniGame", MiniGameList(std::move(games))},
                      {"_scatterToBox", Nrbf::MakeInt32(c._scatterToBox)}});
    return Nrbf::Write(Nrbf::Value{root});
}

std::shared_ptr<ConfigData> DecodeConfigData(std::span<const uint8_t> bytes, std::string* error) {
    // Keeps the whole graph alive for the rest of the function; the references taken below point
    // into it.
    const auto result = Nrbf::Read(bytes);
    if (!result.root) {
        if (error) *error = result.error;
        return nullptr;
    }
    // Only Malformed is caught. Other exceptions, such as a failed allocation, pass on to the
    // caller.
    try {
        const auto& o = AsClass(result.root, kConfigData, "root object");
        auto c = std::make_shared<ConfigData>();
        c->_id = StringField(o, "_id");
        c->_name = StringField(o, "_name");
        c->_level = Int32Field(o, "_level");
        // One object for the whole file. A new one per field would restart the budget each time.
        Lists lists;
        // The name serves both to find the field and to label errors, so a bad inner row is
        // reported under its field without an index.
        const auto rows = [&](const char* name) {
            return lists.Nested<IntList>(Field(o, name), name,
                                         [&](const ValuePtr& e) { return lists.Ints(e, name); });
        };
        const auto reels = [&](const char* name) {
            return lists.Nested<IntListList>(Field(o, name), name, [&](const ValuePtr& reel) {
                return lists.Nested<IntList>(reel, name,
                                             [&](const ValuePtr& e) { return lists.Ints(e, name); });
            });
        };
        c->_betsUnit = rows("_betsUnit");
        c->_auto = rows("_auto");
        const auto& wins = Field(o, "_wins");
        // Null wins keep the defaults of ConfigDataWins: jackpot 0, mega 400, huge 150, big 80.
        if (!IsNull(wins)) {
            const auto& w = AsClass(wins, kWins, "_wins");
            c->_wins._jackpot = Int32Field(w, "_jackpot");
            c->_wins._mega = Int32Field(w, "_mega");
            c->_wins._huge = Int32Field(w, "_huge");
            c->_wins._big = Int32Field(w, "_big");
        }
        c->_payLines = rows("_payLines");
        c->_payTables = rows("_payTables");
        c->_reels = reels("_reels");
        c->_alternateReels = reels("_alternateReels");
        c->_dontShuffle = BoolField(o, "_dontShuffle");
        // Nested stores one result per item and cannot skip any, so a null block becomes an empty
        // optional here and is dropped in the next loop. Three entries with a null in the middle
        // give two blocks in their old order.
        const auto games = lists.Nested<std::optional<ConfigDataMiniGame>>(
            Field(o, "_listMiniGame"), "_listMiniGame",
            [&](const ValuePtr& g) -> std::optional<ConfigDataMiniGame> {
                if (IsNull(g)) return std::nullopt;
                return ToMiniGame(g, lists);
            });
        for (const auto& g : games)
            if (g) c->_listMiniGame.push_back(*g);
        c->_scatterToBox = Int32Field(o, "_scatterToBox");
        return c;
    } catch (const Malformed& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

}  // namespace Zeph::Data
