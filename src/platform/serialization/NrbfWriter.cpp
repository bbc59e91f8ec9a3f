// Writes an object graph in the layout of the runtime's own serializer: the root object first, then, in
// the order they are first met, every object and array it refers to, each as a top-level record named
// by id (MemberReference where it is used). Strings are written where they are first used. A value
// met twice (the same ValuePtr) is written once and referred to. A class's member list and types are
// written with its first instance (ClassWithMembersAndTypes) and reused by later ones (ClassWithId).
#include <deque>
#include <map>
#include <stdexcept>

#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfRecords.h"

namespace Nrbf {
namespace {

using namespace Wire;

// Thrown wherever the graph cannot be expressed. Write catches it and returns an empty result, so
// it never reaches a caller.
struct Fault {};

// The declared type of a member, as the first instance of its class shows it.
struct MemberType {
    // The default is also what a null in the first instance leaves behind, which lets later
    // instances hold anything but a primitive there.
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray
    std::string className;                           // Class, SystemClass
    std::string libraryName;                         // Class
};

// The layout a class was first written with. The id is that of the object which carried it, and
// ClassWithId records name it to reuse the layout.
struct ClassRecord {
    int32_t id = 0;
    std::vector<MemberType> types;
};

// Derives a declaration from the value alone, since the graph holds no declared member types. The
// result therefore depends on which instance of a class comes first.
MemberType TypeOf(const Value& v) {
    MemberType t;
    if (const auto* p = std::get_if<Primitive>(&v.v)) {
        t.binary = BinaryType::Primitive;
        t.primitive = p->type;
    } else if (std::holds_alternative<String>(v.v)) {
        t.binary = BinaryType::String;
    } else if (const auto* o = std::get_if<Object>(&v.v)) {
        // An empty library name is what marks a system class, here and in WriteObject.
        t.binary = o->libraryName.empty() ? BinaryType::SystemClass : BinaryType::Class;
        t.className = o->className;
        t.libraryName = o->libraryName;
    } else if (const auto* a = std::get_if<PrimitiveArray>(&v.v)) {
        t.binary = BinaryType::PrimitiveArray;
        t.primitive = a->type;
    } else if (const auto* arr = std::get_if<Array>(&v.v)) {
        // An array field is declared by its element type's name with "[]".
        const auto& e = arr->elementType;
        // Arrays of classes have no type code of their own, so they are declared as a class whose
        // name ends in "[]": elements of class "Foo" give "Foo[]" in the library of "Foo".
        switch (e.kind) {
            case ElementType::Kind::Object:
                t.binary = BinaryType::ObjectArray;
                break;
            case ElementType::Kind::String:
                t.binary = BinaryType::StringArray;
                break;
            case ElementType::Kind::Class:
                t.binary = BinaryType::Class;
                t.className = e.className + "[]";
                t.libraryName = e.libraryName;
                break;
            case ElementType::Kind::SystemClass:
                t.binary = BinaryType::SystemClass;
                t.className = e.className + "[]";
                break;
            // The elements are themselves arrays, hence two pairs of brackets: Int32 gives
            // "System.Int32[][]".
            case ElementType::Kind::PrimitiveArray:
                t.binary = BinaryType::SystemClass;
                t.className = std::string(PrimitiveName(e.primitive)) + "[][]";
                break;
        }
    }  // a null: declared as an object
    return t;
}

// Whether a later instance's member value fits the type its class's first instance declared.
bool Fits(const MemberType& t, const Value& v) {
    // Primitive members are written as bare bytes with no record in front, which leaves no way to
    // mark one as null.
    if (std::holds_alternative<Null>(v.v)) return t.binary != BinaryType::Primitive;
    const MemberType actual = TypeOf(v);
    switch (t.binary) {
        // Anything written as a record fits here. A primitive does not, because its bare bytes
        // would be read as the start of a record.
        case BinaryType::Object:
            return actual.binary != BinaryType::Primitive;
        // The types must be identical: an Int16 value in a member declared Int32 would write two
        // bytes where four are expected and shift all that follows.
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return actual.binary == t.binary && actual.primitive == t.primitive;
        // Names must match exactly, so an instance of a derived class is refused. Strings and
        // arrays of objects or strings carry no name, and for them the kind decides.
        default:
            return actual.binary == t.binary && actual.className == t.className;
    }
}

// Serves one graph: ids and tables are not reset between roots. It holds plain pointers into the
// graph, which must stay alive until WriteRoot returns.
class Writer {
  public:
    std::vector<uint8_t> out;

    void WriteRoot(const Object& root) {
        Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        Int32(kRootId);
        Int32(-1);
        Int32(kMajorVersion);
        Int32(kMinorVersion);
        WriteObject(root, kRootId);
        // Writing one entry may queue more, so the loop runs until nothing new turns up.
        while (!pending_.empty()) {
            // This copies the pair; a reference into the queue would dangle after the pop.
            const auto [id, value] = pending_.front();
            pending_.pop_front();
            WriteReferenced(*value, id);
        }
        Byte(static_cast<uint8_t>(RecordType::MessageEnd));
    }

  private:
    static constexpr int32_t kRootId = 1;
    // Objects, arrays, strings and libraries all draw from this one counter, so no two of them
    // share an id.
    int32_t nextId_ = kRootId + 1;
    std::map<std::string, int32_t> libraries_;
    std::map<std::pair<std::string, std::string>, ClassRecord> classes_;
    // Keyed by address, not content: two equal strings held by different ValuePtrs get two ids.
    std::map<const Value*, int32_t> referenced_;
    std::deque<std::pair<int32_t, const Value*>> pending_;

    void Byte(uint8_t b) { out.push_back(b); }
    // Writes the low bytes first, so -2 in four bytes becomes FE FF FF FF.
    void Raw(int64_t v, size_t size) {
        for (size_t i = 0; i < size; ++i)
            out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    void Int32(int32_t v) { Raw(v, 4); }
    void Text(const std::string& s) {
        // LengthPrefixedString: the byte length in 7-bit groups, low group first.
        auto n = static_cast<uint32_t>(s.size());
        // The high bit says that another group follows: length 300 gives AC 02. The body runs at
        // least once, so an empty string still writes its zero length.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            Byte(b);
        } while (n);
        out.insert(out.end(), s.begin(), s.end());
    }
    int32_t NewId() { return nextId_++; }

    // Declares the library before the record that first names it.
    int32_t Library(const std::string& name) {
        if (name.empty()) throw Fault{};
        if (auto it = libraries_.find(name); it != libraries_.end()) return it->second;
        // The record goes straight to the output, so callers must declare their libraries before
        // they start a record of their own.
        const int32_t id = NewId();
        Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
        Int32(id);
        Text(name);
        libraries_[name] = id;
        return id;
    }

    // Writes the extra data a type code needs; the remaining codes need none. A Class type relies
    // on its library having been declared already, as the lookup throws otherwise.
    void TypeInfo(const MemberType& t) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                Text(t.className);
                break;
            case BinaryType::Class:
                Text(t.className);
                Int32(libraries_.at(t.libraryName));
                break;
            default:
                break;
        }
    }

    void WriteObject(const Object& o, int32_t id) {
        if (o.className.empty()) throw Fault{};
        // A null value is a Value holding Null. An empty pointer is an error, caught here before
        // the object puts out a byte.
        for (const auto& m : o.members)
            if (!m.value) throw Fault{};
        const bool system = o.libraryName.empty();
        // The library is part of the key, so classes of the same name in two libraries keep
        // separate layouts.
        const auto key = std::make_pair(o.libraryName, o.className);
        auto it = classes_.find(key);
        if (it != classes_.end()) {
            // Later instances are matched by position, so they must list their members in the same
            // order as the first one.
            if (it->second.types.size() != o.members.size()) throw Fault{};
            Byte(static_cast<uint8_t>(RecordType::ClassWithId));
            Int32(id);
            Int32(it->second.id);
        } else {
            ClassRecord record{id, {}};
            for (const auto& m : o.members)
                record.types.push_back(TypeOf(*m.value));
            // All libraries are declared before the record's first byte; a declaration made later
            // would land in the middle of the class record.
            if (!system) Library(o.libraryName);
            for (const auto& t : record.types)
                if (t.binary == BinaryType::Class) Library(t.libraryName);
            Byte(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                             : RecordType::ClassWithMembersAndTypes));
            Int32(id);
            Text(o.className);
            Int32(static_cast<int32_t>(o.members.size()));
            // The layout goes by column: all the names, then all the type codes, then the extra
            // data of the types that have some.
            for (const auto& m : o.members)
                Text(m.name);
            for (const auto& t : record.types)
                Byte(static_cast<uint8_t>(t.binary));
            for (const auto& t : record.types)
                TypeInfo(t);
            if (!system) Int32(libraries_.at(o.libraryName));
            // Stored under this object's own id. Pointing the iterator at the new entry lets the
            // code below serve both branches.
            it = classes_.emplace(key, std::move(record)).first;
        }
        const auto& types = it->second.types;
        for (size_t i = 0; i < o.members.size(); ++i) {
            const Value& v = *o.members[i].value;
            if (!Fits(types[i], v)) throw Fault{};
            if (const auto* p = std::get_if<Primitive>(&v.v)) {
                // No record header here: the class's layout already tells a reader the type and
                // width.
                Raw(p->value, PrimitiveSize(p->type));
            } else {
                WriteInPlace(v);
            }
        }
    }

    // A value where a record is expected: nulls and strings in place, the rest by reference.
    void WriteInPlace(const Value& v) {
        if (std::holds_alternative<Null>(v.v)) {
            Byte(static_cast<uint8_t>(RecordType::ObjectNull));
        } else if (const auto* s = std::get_if<String>(&v.v)) {
            if (const auto it = referenced_.find(&v); it != referenced_.end()) return Reference(it->second);
            const int32_t id = NewId();
            // Strings get an id on first use, so the next use of the same value becomes a
            // reference.
            referenced_[&v] = id;
            Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
            Int32(id);
            Text(s->text);
        } else if (std::holds_alternative<Primitive>(v.v)) {
            throw Fault{};  // a primitive outside a member or an array of primitives
        } else {
            // The id is handed out now and the record is written later from the queue, so
            // references may point forward. Since nothing is nested, the call depth does not grow
            // with the graph.
            auto it = referenced_.find(&v);
            if (it == referenced_.end()) {
                it = referenced_.emplace(&v, NewId()).first;
                pending_.emplace_back(it->second, &v);
            }
            Reference(it->second);
        }
    }

    void Reference(int32_t id) {
        Byte(static_cast<uint8_t>(RecordType::MemberReference));
        Int32(id);
    }

    // WriteInPlace queues nothing but objects and arrays, so the last branch only guards that
    // rule.
    void WriteReferenced(const Value& v, int32_t id) {
        if (const auto* o = std::get_if<Object>(&v.v)) {
            WriteObject(*o, id);
        } else if (const auto* a = std::get_if<PrimitiveArray>(&v.v)) {
            Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
            Int32(id);
            Int32(static_cast<int32_t>(a->values.size()));
            Byte(static_cast<uint8_t>(a->type));
            const size_t size = PrimitiveSize(a->type);
            for (int64_t x : a->values)
                Raw(x, size);
        } else if (const auto* arr = std::get_if<Array>(&v.v)) {
            WriteArray(*arr, id);
        } else {
            throw Fault{};
        }
    }

    void WriteArray(const Array& a, int32_t id) {
        const auto& e = a.elementType;
        switch (e.kind) {
            case ElementType::Kind::Object:
                Byte(static_cast<uint8_t>(RecordType::ArraySingleObject));
                Int32(id);
                break;
            case ElementType::Kind::String:
                Byte(static_cast<uint8_t>(RecordType::ArraySingleString));
                Int32(id);
                break;
            default: {
                // Must come before the array's first byte, for the same reason as in WriteObject.
                if (e.kind == ElementType::Kind::Class) Library(e.libraryName);
                Byte(static_cast<uint8_t>(RecordType::BinaryArray));
                Int32(id);
                Byte(static_cast<uint8_t>(BinaryArrayType::Single));
                Int32(1);  // rank
                break;
            }
        }
        // The length follows the id in the two short forms and the rank in the general one; only
        // the general form goes on to name its element type.
        Int32(static_cast<int32_t>(a.elements.size()));
        switch (e.kind) {
            case ElementType::Kind::PrimitiveArray:
                Byte(static_cast<uint8_t>(BinaryType::PrimitiveArray));
                Byte(static_cast<uint8_t>(e.primitive));
                break;
            case ElementType::Kind::Class:
                Byte(static_cast<uint8_t>(BinaryType::Class));
                Text(e.className);
                Int32(libraries_.at(e.libraryName));
                break;
            case ElementType::Kind::SystemClass:
                Byte(static_cast<uint8_t>(BinaryType::SystemClass));
                Text(e.className);
                break;
            default:
                break;
        }
        for (size_t i = 0; i < a.elements.size();) {
            if (!a.elements[i]) throw Fault{};
            if (std::holds_alternative<Null>(a.elements[i]->v)) {
                // Neighbouring nulls are merged: one is written as ObjectNull, 2 to 255 with a
                // one-byte count, more with a four-byte count. Three nulls thus take two bytes in
                // all. The run stops at an empty pointer, which the next round refuses.
                size_t run = 1;
                while (i + run < a.elements.size() && a.elements[i + run] &&
                       std::holds_alternative<Null>(a.elements[i + run]->v))
                    ++run;
                if (run == 1) {
                    Byte(static_cast<uint8_t>(RecordType::ObjectNull));
                } else if (run < 256) {
                    Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
                    Byte(static_cast<uint8_t>(run));
                } else {
                    Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
                    Int32(static_cast<int32_t>(run));
                }
                i += run;
                continue;
            }
            WriteInPlace(*a.elements[i]);
            ++i;
        }
    }
};

}  // namespace

// Returns an empty vector on failure or when the root is not an object. Success always includes
// the header, so empty can only mean failure, and a partly written result is dropped with the
// writer.
std::vector<uint8_t> Write(const Value& root) {
    const auto* object = std::get_if<Object>(&root.v);
    if (!object) return {};
    try {
        Writer w;
        w.WriteRoot(*object);
        // A member of a local is not moved on return by itself; without the move the whole buffer
        // would be copied.
        return std::move(w.out);
    } catch (const Fault&) {
        return {};
    } catch (const std::out_of_range&) {
        // Raised by the library lookups when a type names a library that was never declared.
        return {};
    }
}

}  // namespace Nrbf
