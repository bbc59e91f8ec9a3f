// Reads the subset that NrbfWriter produces (and the equivalent forms a conforming writer may choose:
// libraries declared anywhere before use, null runs, Jagged single-dimension arrays). Every length is
// checked against the bytes left and the limits before anything is allocated; references, method
// calls, multi-dimensional arrays and system classes are refused.
#include <map>
#include <set>

#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfRecords.h"

namespace Nrbf {
namespace {

using namespace Wire;

struct Refused {
    std::string why;
};

struct ClassMetadata {
    std::string className;
    std::string libraryName;
    std::vector<std::string> names;
    std::vector<BinaryType> types;
    std::vector<ElementType> extra;  // primitive type or class of each member
};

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
        int32_t id = 0;
        ValuePtr root = ReadRecord(0, &id);
        if (!std::holds_alternative<Object>(root->v)) Fail("the root record is not a class instance");
        if (id != rootId) Fail("the root record's id differs from the header's root id");
        if (Byte() != static_cast<uint8_t>(RecordType::MessageEnd))
            Fail("expected MessageEnd after the root object");
        if (pos_ != in_.size()) Fail("bytes after MessageEnd");
        return root;
    }

  private:
    std::span<const uint8_t> in_;
    ReadLimits limits_;
    size_t pos_ = 0;
    size_t records_ = 0;
    std::map<int32_t, std::string> libraries_;
    std::map<int32_t, ClassMetadata> classes_;
    std::set<int32_t> ids_;

    [[noreturn]] void Fail(const std::string& why) {
        throw Refused{why + " (at byte " + std::to_string(pos_) + ")"};
    }

    void Need(size_t n) {
        if (in_.size() - pos_ < n) Fail("truncated stream");
    }
    uint8_t Byte() {
        Need(1);
        return in_[pos_++];
    }
    int64_t Raw(size_t size, bool isSigned) {
        Need(size);
        uint64_t v = 0;
        for (size_t i = 0; i < size; ++i)
            v |= static_cast<uint64_t>(in_[pos_ + i]) << (8 * i);
        pos_ += size;
        if (isSigned && size < 8 && (v >> (8 * size - 1)) & 1) v |= ~uint64_t{0} << (8 * size);
        return static_cast<int64_t>(v);
    }
    int32_t Int32() { return static_cast<int32_t>(Raw(4, true)); }

    std::string Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length prefix longer than 5 bytes");
            const uint8_t b = Byte();
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > limits_.maxStringLength)
            Fail("string of " + std::to_string(length) + " bytes exceeds the limit");
        Need(length);
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    void CountRecord(size_t n = 1) {
        records_ += n;
        if (records_ > limits_.maxRecords) Fail("more records than the limit");
    }

    void NewId(int32_t id) {
        if (id <= 0) Fail("object id " + std::to_string(id) + " is not positive");
        if (!ids_.insert(id).second) Fail("object id " + std::to_string(id) + " used twice");
    }

    PrimitiveType Primitive(uint8_t code) {
        switch (code) {
            case 1:
            case 2:
            case 7:
            case 8:
            case 9:
                return static_cast<PrimitiveType>(code);
            default:
                Fail("unsupported primitive type " + std::to_string(code));
        }
    }
    int64_t PrimitiveValue(PrimitiveType t) {
        if (t == PrimitiveType::Boolean) {
            const uint8_t b = Byte();
            if (b > 1) Fail("boolean value " + std::to_string(b));
            return b;
        }
        return Raw(PrimitiveSize(t), t != PrimitiveType::Byte);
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

    // The type information of one member or array element type.
    ElementType TypeInfo(BinaryType type) {
        ElementType e;
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                e.kind = ElementType::Kind::PrimitiveArray;
                e.primitive = Primitive(Byte());
                break;
            case BinaryType::Class:
                e.kind = ElementType::Kind::Class;
                e.className = Text();
                e.libraryName = LibraryName(Int32());
                break;
            case BinaryType::String:
            case BinaryType::Object:
                break;
            default:
                Fail("unsupported member type " + std::to_string(static_cast<int>(type)));
        }
        return e;
    }

    BinaryType ReadBinaryType() {
        const uint8_t t = Byte();
        if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail("unknown binary type " + std::to_string(t));
        return static_cast<BinaryType>(t);
    }

    // One record where a value is expected. *id receives the record's object id (0 for nulls).
    ValuePtr ReadRecord(size_t depth, int32_t* id = nullptr) {
        if (depth > limits_.maxDepth) Fail("object graph deeper than the limit");
        for (;;) {
            CountRecord();
            const uint8_t type = Byte();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::ObjectNull:
                    return MakeNull();
                case RecordType::BinaryObjectString: {
                    const int32_t oid = Int32();
                    NewId(oid);
                    if (id) *id = oid;
                    return MakeString(Text());
                }
                case RecordType::ClassWithMembersAndTypes:
                    return ReadClassWithMembersAndTypes(depth, id);
                case RecordType::ClassWithId:
                    return ReadClassWithId(depth, id);
                case RecordType::ArraySinglePrimitive:
                    return ReadPrimitiveArray(id);
                case RecordType::BinaryArray:
                    return ReadBinaryArray(depth, id);
                default:
                    Fail(std::string("unsupported record ") + RecordName(type) + " (" + std::to_string(type) +
                         ")");
            }
        }
    }

    ValuePtr ReadClassWithMembersAndTypes(size_t depth, int32_t* id) {
        const int32_t oid = Int32();
        NewId(oid);
        ClassMetadata meta;
        meta.className = Text();
        const int32_t count = Int32();
        if (count < 0 || static_cast<size_t>(count) > limits_.maxMembers)
            Fail("member count " + std::to_string(count) + " outside the limit");
        for (int32_t i = 0; i < count; ++i)
            meta.names.push_back(Text());
        for (int32_t i = 0; i < count; ++i)
            meta.types.push_back(ReadBinaryType());
        for (int32_t i = 0; i < count; ++i)
            meta.extra.push_back(TypeInfo(meta.types[i]));
        meta.libraryName = LibraryName(Int32());
        classes_[oid] = meta;
        if (id) *id = oid;
        return ReadMembers(classes_[oid], depth);
    }

    ValuePtr ReadClassWithId(size_t depth, int32_t* id) {
        const int32_t oid = Int32();
        NewId(oid);
        const int32_t metadataId = Int32();
        const auto it = classes_.find(metadataId);
        if (it == classes_.end()) Fail("ClassWithId names unknown metadata " + std::to_string(metadataId));
        if (id) *id = oid;
        return ReadMembers(it->second, depth);
    }

    ValuePtr ReadMembers(const ClassMetadata& meta, size_t depth) {
        Object o;
        o.className = meta.className;
        o.libraryName = meta.libraryName;
        for (size_t i = 0; i < meta.names.size(); ++i) {
            ValuePtr value;
            if (meta.types[i] == BinaryType::Primitive) {
                const PrimitiveType t = meta.extra[i].primitive;
                value = std::make_shared<const Value>(Value{Nrbf::Primitive{t, PrimitiveValue(t)}});
            } else {
                value = ReadRecord(depth + 1);
                CheckDeclared(meta.types[i], meta.extra[i], *value, meta.names[i]);
            }
            o.members.push_back({meta.names[i], std::move(value)});
        }
        return MakeObject(std::move(o));
    }

    // A member's record must be of the kind its declared type allows.
    void CheckDeclared(BinaryType type, const ElementType& info, const Value& v, const std::string& name) {
        if (std::holds_alternative<Null>(v.v)) return;
        bool ok = false;
        switch (type) {
            case BinaryType::String:
                ok = std::holds_alternative<String>(v.v);
                break;
            case BinaryType::Class: {
                const auto* o = std::get_if<Object>(&v.v);
                ok = o && o->className == info.className;
                break;
            }
            case BinaryType::PrimitiveArray: {
                const auto* a = std::get_if<PrimitiveArray>(&v.v);
                ok = a && a->type == info.primitive;
                break;
            }
            case BinaryType::Object:
                ok = true;
                break;
            default:
                break;
        }
        if (!ok) Fail("member " + name + " holds a record of another type than declared");
    }

    size_t ArrayLength(int32_t length, size_t minBytesPerElement) {
        if (length < 0 || static_cast<size_t>(length) > limits_.maxArrayLength)
            Fail("array length " + std::to_string(length) + " outside the limit");
        if (minBytesPerElement) Need(static_cast<size_t>(length) * minBytesPerElement);
        return static_cast<size_t>(length);
    }

    ValuePtr ReadPrimitiveArray(int32_t* id) {
        const int32_t oid = Int32();
        NewId(oid);
        const int32_t length = Int32();
        const PrimitiveType t = Primitive(Byte());
        const size_t n = ArrayLength(length, PrimitiveSize(t));
        std::vector<int64_t> values;
        values.reserve(n);
        for (size_t i = 0; i < n; ++i)
            values.push_back(PrimitiveValue(t));
        if (id) *id = oid;
        return MakePrimitiveArray(t, std::move(values));
    }

    ValuePtr ReadBinaryArray(size_t depth, int32_t* id) {
        const int32_t oid = Int32();
        NewId(oid);
        const uint8_t arrayType = Byte();
        if (arrayType != static_cast<uint8_t>(BinaryArrayType::Single) &&
            arrayType != static_cast<uint8_t>(BinaryArrayType::Jagged))
            Fail("unsupported array shape " + std::to_string(arrayType));
        const int32_t rank = Int32();
        if (rank != 1) Fail("unsupported array rank " + std::to_string(rank));
        const int32_t length = Int32();
        const BinaryType elementType = ReadBinaryType();
        if (elementType != BinaryType::Object && elementType != BinaryType::PrimitiveArray &&
            elementType != BinaryType::Class)
            Fail("unsupported array element type " + std::to_string(static_cast<int>(elementType)));
        Array a;
        a.elementType = TypeInfo(elementType);
        if (elementType == BinaryType::Object) a.elementType.kind = ElementType::Kind::Object;
        const size_t n = ArrayLength(length, 0);
        // Elements take a byte each at least, except for null runs; those count against the records.
        while (a.elements.size() < n) {
            const size_t at = pos_;
            const uint8_t next = Byte();
            if (next == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ||
                next == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
                const size_t run = next == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)
                                       ? Byte()
                                       : static_cast<size_t>(static_cast<uint32_t>(Int32()));
                if (run == 0 || run > n - a.elements.size()) Fail("null run overflows the array");
                CountRecord(run);
                a.elements.insert(a.elements.end(), run, MakeNull());
                continue;
            }
            pos_ = at;
            ValuePtr e = ReadRecord(depth + 1);
            CheckDeclared(elementType, a.elementType, *e, "array element");
            a.elements.push_back(std::move(e));
        }
        if (id) *id = oid;
        return MakeArray(std::move(a.elementType), std::move(a.elements));
    }
};

}  // namespace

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
