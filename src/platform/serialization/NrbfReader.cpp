// Reads a stream in two passes. The first reads every record (top-level ones and those written inline
// where a value is expected) into a table by object id, keeping references as ids; the second builds the
// value tree from the root, sharing what several places refer to and refusing a reference that leads
// back into itself. Every length is checked against the bytes left and the limits before anything is
// allocated.
#include <map>
#include <set>

#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfRecords.h"

namespace Nrbf {
namespace {

using namespace Wire;

// Thrown by Fail and caught in Read, so a refusal deep in the recursion unwinds every level at
// once and becomes the error text of the ReadResult.
struct Refused {
    std::string why;
};

// The type information of one member or of an array's elements.
struct TypeInfo {
    // Decides how a value is read and checked. The default, Object, means a record is expected and
    // CheckDeclared accepts whatever kind it turns out to be.
    BinaryType binary = BinaryType::Object;
    ElementType element;  // primitive type, class name and library
};

// Stored under the object id of the instance that first spelled it out; later instances name that
// id through ClassWithId. names and types have the same length, and each instance has one slot per
// type, so a single index serves all three.
struct ClassMetadata {
    std::string className;
    std::string libraryName;  // empty for a system class
    std::vector<std::string> names;
    std::vector<TypeInfo> types;
};

// Where a value goes: a value read in place (primitives, nulls) or the id of a record.
struct Slot {
    // When set, the value is final and id stays 0. When null, id names a node to be looked up in
    // the second pass, which may be written further on in the stream.
    ValuePtr value;
    int32_t id = 0;
    bool reference = false;  // the id names a record written elsewhere
};

struct Node {
    enum class Kind : uint8_t { String, Object, PrimitiveArray, Array } kind = Kind::Object;
    std::string text;                     // String
    // Points into Reader::classes_. A std::map does not move its elements on insertion and no
    // class entry is erased, so the pointer holds while the Reader lives.
    const ClassMetadata* meta = nullptr;  // Object
    TypeInfo elements;                    // Array
    ValuePtr primitives;                  // PrimitiveArray, complete when read
    std::vector<Slot> slots;              // Object members or Array elements
};

// Holds the state of one stream: the position, the tables and the resolve sets are not reset, so
// each stream needs a Reader of its own. The span is only viewed and must outlive the Reader,
// while strings and numbers are copied out, so the resulting tree does not depend on the input
// bytes.
class Reader {
  public:
    Reader(std::span<const uint8_t> bytes, const ReadLimits& limits) : in_(bytes), limits_(limits) {}

    ValuePtr ReadStream() {
        if (Byte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            Fail("the stream does not start with a SerializedStreamHeader");
        const int32_t rootId = Int32();
        Int32();  // header id
        const int32_t major = Int32();
        const int32_t minor = Int32();
        if (major != kMajorVersion || minor != kMinorVersion)
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            const uint8_t next = Peek();
            if (next == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            // Taken here and not through ReadRecord, which goes on to demand a value after a
            // library. A library standing last before MessageEnd would then be refused. ReadRecord
            // does its own counting, so this path has to count the record itself.
            if (next == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                ++pos_;
                CountRecord();
                ReadLibrary();
                continue;
            }
            const Slot top = ReadRecord(0);
            // Nulls and bare primitives come back with id 0, and a reference has an id but no
            // content of its own. Neither makes sense where nothing is waiting for a value.
            if (top.id == 0 || top.reference) Fail("a top-level record is not an object");
        }
        ++pos_;
        if (pos_ != in_.size()) Fail("bytes after MessageEnd");
        // From here on errors concern the graph and not a place in the bytes, so Fail leaves out
        // the position, which would just be the stream's end.
        parsing_ = false;

        const auto it = nodes_.find(rootId);
        if (it == nodes_.end()) Fail("the stream holds no record with the header's root id");
        if (it->second.kind != Node::Kind::Object) Fail("the root record is not a class instance");
        return Resolve(rootId, 0);
    }

  private:
    std::span<const uint8_t> in_;
    ReadLimits limits_;
    size_t pos_ = 0;
    size_t records_ = 0;
    bool parsing_ = true;
    std::map<int32_t, std::string> libraries_;
    std::map<int32_t, ClassMetadata> classes_;
    std::map<int32_t, Node> nodes_;
    // One id space for objects, arrays, strings and libraries: a library and an object cannot
    // share a number.
    std::set<int32_t> ids_;
    std::map<int32_t, ValuePtr> resolved_;
    // The ids on the path from the root to the node being built, as opposed to resolved_, which
    // holds the finished ones.
    std::set<int32_t> resolving_;

    // Being noreturn lets value-returning methods end on a call to Fail, and lets callers use an
    // iterator or a length right after the check.
    [[noreturn]] void Fail(const std::string& why) {
        throw Refused{parsing_ ? why + " (at byte " + std::to_string(pos_) + ")" : why};
    }

    void Need(size_t n) {
        // Written as a subtraction so that a huge n cannot wrap round, as pos_ + n could. pos_
        // moves only past bytes already checked, so it stays at or below the size and the
        // difference does not underflow.
        if (in_.size() - pos_ < n) Fail("truncated stream");
    }
    uint8_t Peek() {
        Need(1);
        return in_[pos_];
    }
    uint8_t Byte() {
        Need(1);
        return in_[pos_++];
    }
    // Assembles little-endian bytes whatever the host's byte order. Floating point values pass
    // through as plain bits.
    int64_t Raw(size_t size, bool isSigned) {
        Need(size);
        uint64_t v = 0;
        for (size_t i = 0; i < size; ++i)
            v |= static_cast<uint64_t>(in_[pos_ + i]) << (8 * i);
        pos_ += size;
        // Copies the sign bit into the upper bytes. The two bytes FE FF give 0xFFFE; bit 15 is
        // set, so the bits from 16 up are filled and the result is -2. Eight-byte values are
        // already full width, and shifting by 64 would be undefined.
        if (isSigned && size < 8 && (v >> (8 * size - 1)) & 1) v |= ~uint64_t{0} << (8 * size);
        return static_cast<int64_t>(v);
    }
    int32_t Int32() { return static_cast<int32_t>(Raw(4, true)); }

    std::string Text() {
        uint32_t length = 0;
        // The length comes in groups of seven bits, lowest first, with the high bit meaning that
        // another byte follows. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300. A sixth byte would
        // need shift 35, so it is refused before it is read.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length prefix longer than 5 bytes");
            const uint8_t b = Byte();
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > limits_.maxStringLength)
            Fail("string of " + std::to_string(length) + " bytes exceeds the limit");
        // The limit alone is not enough: a short stream may claim a length within it, and the copy
        // below would run past the end.
        Need(length);
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    void CountRecord(size_t n = 1) {
        records_ += n;
        if (records_ > limits_.maxRecords) Fail("more records than the limit");
    }

    // Ids are unique; value types written inline carry negative ones.
    void NewId(int32_t id) {
        // Slot uses 0 to mean that there is no id, so a real object must not carry it.
        if (id == 0) Fail("object id 0");
        // Uniqueness is also what lets AddNode and classes_ write through operator[]: the entry is
        // new each time, and metadata that nodes already point to is not overwritten.
        if (!ids_.insert(id).second) Fail("object id " + std::to_string(id) + " used twice");
    }

    // Turns a wire byte into the enum only for listed codes; 0, 3, 4, 5 and anything above 16
    // fail, so PrimitiveSize and PrimitiveSigned see known types. Inside the class this name hides
    // the struct, which is why the struct is written Nrbf::Primitive.
    PrimitiveType Primitive(uint8_t code) {
        switch (code) {
            case 1:
            case 2:
            case 6:
            case 7:
            case 8:
            case 9:
            case 10:
            case 11:
            case 12:
            case 13:
            case 14:
            case 15:
            case 16:
                return static_cast<PrimitiveType>(code);
            default:
                Fail("unsupported primitive type " + std::to_string(code));
        }
    }
    int64_t PrimitiveValue(PrimitiveType t) {
        if (t == PrimitiveType::Boolean) {
            const uint8_t b = Byte();
            // Other bytes are refused so that the stored value keeps to the 0 or 1 that
            // Nrbf::Primitive promises.
            if (b > 1) Fail("boolean value " + std::to_string(b));
            return b;
        }
        return Raw(PrimitiveSize(t), PrimitiveSigned(t));
    }
    ValuePtr PrimitiveSlotValue(PrimitiveType t) {
        return std::make_shared<const Value>(Value{Nrbf::Primitive{t, PrimitiveValue(t)}});
    }

    std::string LibraryName(int32_t id) {
        const auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail("library id " + std::to_string(id) + " was not declared");
        return it->second;
    }

    void ReadLibrary() {
        const int32_t id = Int32();
        NewId(id);
        libraries_[id] = Text();
    }

    BinaryType ReadBinaryType() {
        const uint8_t t = Byte();
        // Bounds the byte before the cast, because the switch in ReadTypeInfo has no default
        // branch to catch a stray value.
        if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail("unknown binary type " + std::to_string(t));
        return static_cast<BinaryType>(t);
    }

    // The additional type information that follows a member's or an array's binary type.
    TypeInfo ReadTypeInfo(BinaryType type) {
        TypeInfo info{type, {}};
        ElementType& e = info.element;
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                // ElementType has no kind for a lone primitive, so both cases share this one;
                // TypeInfo::binary tells them apart. A BinaryArray of plain primitives goes to
                // ReadPrimitiveElements and does not become an Array with this element type.
                e.kind = ElementType::Kind::PrimitiveArray;
                e.primitive = Primitive(Byte());
                break;
            case BinaryType::SystemClass:
                e.kind = ElementType::Kind::SystemClass;
                e.className = Text();
                break;
            case BinaryType::Class:
                e.kind = ElementType::Kind::Class;
                e.className = Text();
                e.libraryName = LibraryName(Int32());
                break;
            case BinaryType::String:
                e.kind = ElementType::Kind::String;
                break;
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
        }
        return info;
    }

    Node& AddNode(int32_t id, Node::Kind kind) {
        Node& n = nodes_[id];
        n.kind = kind;
        return n;
    }

    // One record where a value is expected (or at the top level).
    Slot ReadRecord(size_t depth) {
        // Inline nesting recurses through here, so this check bounds the call stack of the first
        // pass. Top-level records are depth 0 and each member or element adds one.
        if (depth > limits_.maxDepth) Fail("object graph deeper than the limit");
        for (;;) {
            CountRecord();
            const uint8_t type = Byte();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    // A library may stand directly before the value that needs it. The continue
                    // belongs to the for loop, so the next record is read and counted in its
                    // place.
                    continue;
                case RecordType::ObjectNull:
                    return {MakeNull(), 0};
                case RecordType::MemberReference: {
                    const int32_t ref = Int32();
                    if (ref == 0) Fail("reference to object id 0");
                    // The target may not have been read yet, so whether it exists is left to
                    // Resolve.
                    return {nullptr, ref, true};
                }
                case RecordType::MemberPrimitiveTyped:
                    return {PrimitiveSlotValue(Primitive(Byte())), 0};
                case RecordType::BinaryObjectString: {
                    const int32_t oid = Int32();
                    NewId(oid);
                    AddNode(oid, Node::Kind::String).text = Text();
                    return {nullptr, oid};
                }
                case RecordType::ClassWithMembersAndTypes:
                    return ReadClassWithMetadata(depth, /*system=*/false, /*typed=*/true);
                case RecordType::SystemClassWithMembersAndTypes:
                    return ReadClassWithMetadata(depth, true, true);
                case RecordType::ClassWithMembers:
                    return ReadClassWithMetadata(depth, false, false);
                case RecordType::SystemClassWithMembers:
                    return ReadClassWithMetadata(depth, true, false);
                case RecordType::ClassWithId:
                    return ReadClassWithId(depth);
                case RecordType::ArraySinglePrimitive:
                    return ReadArraySinglePrimitive();
                case RecordType::ArraySingleObject:
                    return ReadArraySingle(depth, TypeInfo{BinaryType::Object, {}});
                case RecordType::ArraySingleString:
                    return ReadArraySingle(
                        depth, TypeInfo{BinaryType::String, {ElementType::Kind::String, {}, {}, {}}});
                case RecordType::BinaryArray:
                    return ReadBinaryArray(depth);
                default:
                    Fail(std::string("unsupported record ") + RecordName(type) + " (" + std::to_string(type) +
                         ")");
            }
        }
    }

    Slot ReadClassWithMetadata(size_t depth, bool system, bool typed) {
        const int32_t oid = Int32();
        NewId(oid);
        ClassMetadata meta;
        meta.className = Text();
        const int32_t count = Int32();
        if (count < 0 || static_cast<size_t>(count) > limits_.maxMembers)
            Fail("member count " + std::to_string(count) + " outside the limit");
        for (int32_t i = 0; i < count; ++i)
            meta.names.push_back(Text());
        if (typed) {
            // The stream holds all the type bytes first and the additional information after them,
            // hence two loops. For an Int32 and a String member there are two type bytes, then one
            // byte with the primitive code 8, and nothing for the string.
            std::vector<BinaryType> binary;
            for (int32_t i = 0; i < count; ++i)
                binary.push_back(ReadBinaryType());
            for (int32_t i = 0; i < count; ++i)
                meta.types.push_back(ReadTypeInfo(binary[i]));
        } else {
            meta.types.assign(static_cast<size_t>(count), TypeInfo{});  // every value is a record
        }
        // The library id follows the type information, so it can be read only now; its
        // BinaryLibrary record must have come earlier.
        if (!system) meta.libraryName = LibraryName(Int32());
        if (meta.className.empty()) Fail("a class record without a name");
        // Stored before the members are read, because a member may be another instance of the same
        // class, written inline as a ClassWithId that names this id.
        const auto& stored = classes_[oid] = std::move(meta);
        return ReadMembers(oid, stored, depth);
    }

    Slot ReadClassWithId(size_t depth) {
        const int32_t oid = Int32();
        NewId(oid);
        const int32_t metadataId = Int32();
        const auto it = classes_.find(metadataId);
        if (it == classes_.end()) Fail("ClassWithId names unknown metadata " + std::to_string(metadataId));
        return ReadMembers(oid, it->second, depth);
    }

    Slot ReadMembers(int32_t oid, const ClassMetadata& meta, size_t depth) {
        std::vector<Slot> slots;
        for (const auto& type : meta.types) {
            // Members declared primitive are bare values with no record byte in front; reading
            // them as records would take their first byte for a record type.
            if (type.binary == BinaryType::Primitive)
                slots.push_back({PrimitiveSlotValue(type.element.primitive), 0});
            else
                slots.push_back(ReadRecord(depth + 1));
        }
        Node& n = AddNode(oid, Node::Kind::Object);
        n.meta = &meta;
        n.slots = std::move(slots);
        return {nullptr, oid};
    }

    size_t ArrayLength(int32_t length, size_t minBytesPerElement) {
        if (length < 0 || static_cast<size_t>(length) > limits_.maxArrayLength)
            Fail("array length " + std::to_string(length) + " outside the limit");
        // Rules out a length the remaining bytes cannot hold before the caller reserves: 1000
        // Int32 elements need 4000 bytes left. Zero skips the check, for elements that may be
        // packed into null runs.
        if (minBytesPerElement) Need(static_cast<size_t>(length) * minBytesPerElement);
        return static_cast<size_t>(length);
    }

    Slot ReadPrimitiveElements(int32_t oid, int32_t length, PrimitiveType t) {
        const size_t n = ArrayLength(length, PrimitiveSize(t));
        std::vector<int64_t> values;
        values.reserve(n);
        for (size_t i = 0; i < n; ++i)
            values.push_back(PrimitiveValue(t));
        AddNode(oid, Node::Kind::PrimitiveArray).primitives = MakePrimitiveArray(t, std::move(values));
        return {nullptr, oid};
    }

    Slot ReadArraySinglePrimitive() {
        const int32_t oid = Int32();
        NewId(oid);
        const int32_t length = Int32();
        const PrimitiveType t = Primitive(Byte());
        return ReadPrimitiveElements(oid, length, t);
    }

    Slot ReadArraySingle(size_t depth, const TypeInfo& elements) {
        const int32_t oid = Int32();
        NewId(oid);
        return ReadElements(oid, Int32(), elements, depth);
    }

    Slot ReadBinaryArray(size_t depth) {
        const int32_t oid = Int32();
        NewId(oid);
        const uint8_t shape = Byte();
        if (shape > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
            Fail("unknown array shape " + std::to_string(shape));
        // These shapes have several dimensions. Single and jagged ones are read alike, since an
        // inner array is just an element that is a record of its own.
        if (shape == static_cast<uint8_t>(BinaryArrayType::Rectangular) ||
            shape == static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
            Fail("unsupported array shape " + std::to_string(shape));
        const int32_t rank = Int32();
        if (rank != 1) Fail("unsupported array rank " + std::to_string(rank));
        const int32_t length = Int32();
        if (shape == static_cast<uint8_t>(BinaryArrayType::SingleOffset) ||
            shape == static_cast<uint8_t>(BinaryArrayType::JaggedOffset))
            Int32();  // lower bound: the elements are the same whatever the first index is called
        const TypeInfo elements = ReadTypeInfo(ReadBinaryType());
        if (elements.binary == BinaryType::Primitive)
            return ReadPrimitiveElements(oid, length, elements.element.primitive);
        return ReadElements(oid, length, elements, depth);
    }

    // Elements that are records, with runs of nulls.
    Slot ReadElements(int32_t oid, int32_t length, const TypeInfo& type, size_t depth) {
        // No minimum size can be demanded and nothing is reserved, because a run of a few bytes
        // may stand for many elements. The list grows only as records are actually read.
        const size_t n = ArrayLength(length, 0);
        std::vector<Slot> slots;
        // Elements take a byte each at least, except for null runs; those count against the records.
        while (slots.size() < n) {
            // Null runs are handled here because only an array can take several values from one
            // record; ReadRecord refuses them, so a run in place of a class member is an error.
            const uint8_t next = Peek();
            if (next == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ||
                next == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
                ++pos_;
                const size_t run = next == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)
                                       ? Byte()
                                       : static_cast<size_t>(static_cast<uint32_t>(Int32()));
                // With n = 5 and two slots filled, a run of 3 is accepted and 4 refused. A
                // negative count turns into a huge unsigned one and fails here too. Checking
                // before CountRecord keeps the amount added to the total within the array limit.
                if (run == 0 || run > n - slots.size()) Fail("null run overflows the array");
                CountRecord(run);
                slots.insert(slots.end(), run, Slot{MakeNull(), 0});
                continue;
            }
            slots.push_back(ReadRecord(depth + 1));
        }
        Node& node = AddNode(oid, Node::Kind::Array);
        node.elements = type;
        node.slots = std::move(slots);
        return {nullptr, oid};
    }

    // --- the second pass ---

    ValuePtr ResolveSlot(const Slot& slot, size_t depth) {
        return slot.value ? slot.value : Resolve(slot.id, depth);
    }

    ValuePtr Resolve(int32_t id, size_t depth) {
        // Returning the same pointer is what keeps shared objects shared, and it spares building a
        // subtree again for each place that refers to it.
        if (const auto it = resolved_.find(id); it != resolved_.end()) return it->second;
        // Checked again because references can nest deeper than the records do. A hundred
        // top-level objects, each referring to the next, are shallow in the first pass but form a
        // chain of depth 99 here.
        if (depth > limits_.maxDepth) Fail("object graph deeper than the limit");
        const auto found = nodes_.find(id);
        if (found == nodes_.end())
            Fail("reference to object " + std::to_string(id) + ", which the stream lacks");
        // If object 1 refers to 2 and 2 back to 1, both are in the set when 1 is asked for again,
        // and the insert fails. Without this the recursion would go on until the depth limit and
        // report the wrong reason. Two members that both name object 3 are fine: the second finds
        // it in resolved_.
        if (!resolving_.insert(id).second) Fail("object " + std::to_string(id) + " refers to itself");
        const Node& node = found->second;
        ValuePtr value;
        switch (node.kind) {
            case Node::Kind::String:
                value = MakeString(node.text);
                break;
            case Node::Kind::PrimitiveArray:
                value = node.primitives;
                break;
            case Node::Kind::Object: {
                Object o{node.meta->className, node.meta->libraryName, {}};
                for (size_t i = 0; i < node.slots.size(); ++i) {
                    ValuePtr member = ResolveSlot(node.slots[i], depth + 1);
                    // Must come before the push below, which moves member away and leaves it null.
                    CheckDeclared(node.meta->types[i], *member, node.meta->names[i]);
                    o.members.push_back({node.meta->names[i], std::move(member)});
                }
                value = MakeObject(std::move(o));
                break;
            }
            case Node::Kind::Array: {
                std::vector<ValuePtr> elements;
                elements.reserve(node.slots.size());
                for (const auto& slot : node.slots) {
                    elements.push_back(ResolveSlot(slot, depth + 1));
                    CheckDeclared(node.elements, *elements.back(), "array element");
                }
                value = MakeArray(node.elements.element, std::move(elements));
                break;
            }
        }
        // Reached only once all children are built, so the set holds just the current path. On a
        // failure it is left as it is, since the exception ends the use of this Reader.
        resolving_.erase(id);
        resolved_[id] = value;
        return value;
    }

    // A value must be of the kind its declared type allows. Class-typed members may hold arrays: the
    // runtime declares an array field by its element class's name with "[]".
    void CheckDeclared(const TypeInfo& type, const Value& v, const std::string& name) {
        // Null fits any declared type that is read as a record.
        if (std::holds_alternative<Null>(v.v)) return;
        bool ok = true;
        switch (type.binary) {
            case BinaryType::String:
                ok = std::holds_alternative<String>(v.v);
                break;
            case BinaryType::PrimitiveArray: {
                const auto* a = std::get_if<PrimitiveArray>(&v.v);
                // The element type must match too: an Int32 array in a member declared as a Byte
                // array is refused.
                ok = a && a->type == type.element.primitive;
                break;
            }
            case BinaryType::Class:
            case BinaryType::SystemClass:
                ok = !std::holds_alternative<String>(v.v) && !std::holds_alternative<Nrbf::Primitive>(v.v);
                // Only class instances have a name to compare, so arrays pass on the line above
                // alone. The comparison uses the exact class name; the library is not part of it.
                if (const auto* o = std::get_if<Object>(&v.v)) ok = o->className == type.element.className;
                break;
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                ok = std::holds_alternative<Array>(v.v);
                break;
            case BinaryType::Primitive:
            case BinaryType::Object:
                break;
        }
        if (!ok) Fail("member " + name + " holds a record of another type than declared");
    }
};

}  // namespace

// Both exceptions caught here become an error text with a null root, so a caller gets either the
// whole tree or none of it. The limits apply to single items and to the record count, so memory
// can still run out on a large stream, which is why bad_alloc is caught as well.
ReadResult Read(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    try {
        Reader reader(bytes, limits);
        return {reader.ReadStream(), {}};
    } catch (const Refused& r) {
        return {nullptr, r.why};
    } catch (const std::bad_alloc&) {
        return {nullptr, "out of memory"};
    }
}

}  // namespace Nrbf
