// Writes an object graph as a tree of inline records: every object, array and string appears once, where
// it is used, so the stream needs no references. A class's member list is written with the first
// instance (ClassWithMembersAndTypes) and reused by later ones (ClassWithId).
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfRecords.h"

namespace Nrbf {
namespace {

using namespace Wire;

struct Fault {};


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
        Byte(static_cast<uint8_t>(RecordType::MessageEnd));
    }

  private:
    static constexpr int32_t kRootId = 1;  // reserved, since libraries are declared before the root
    int32_t nextId_ = kRootId + 1;
    std::map<std::string, int32_t> libraries_;
    std::map<std::pair<std::string, std::string>, int32_t> classMetadata_;

    void Byte(uint8_t b) { out.push_back(b); }
    void Raw(int64_t v, size_t size) {
        for (size_t i = 0; i < size; ++i)
            out.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    void Int32(int32_t v) { Raw(v, 4); }
    void Text(const std::string& s) {
        // LengthPrefixedString: the byte length in 7-bit groups, low group first.
        auto n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            if (n) b |= 0x80;
            Byte(b);
        } while (n);
        out.insert(out.end(), s.begin(), s.end());
    }
    int32_t NewId() { return nextId_++; }

    int32_t Library(const std::string& name) {
        if (auto it = libraries_.find(name); it != libraries_.end()) return it->second;
        const int32_t id = NewId();
        Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
        Int32(id);
        Text(name);
        libraries_[name] = id;
        return id;
    }

    void MemberType(const Value& v, std::vector<uint8_t>& types, std::vector<std::function<void()>>& extra) {
        if (const auto* p = std::get_if<Primitive>(&v.v)) {
            types.push_back(static_cast<uint8_t>(BinaryType::Primitive));
            extra.push_back([this, t = p->type] { Byte(static_cast<uint8_t>(t)); });
        } else if (std::holds_alternative<String>(v.v)) {
            types.push_back(static_cast<uint8_t>(BinaryType::String));
        } else if (const auto* o = std::get_if<Object>(&v.v)) {
            types.push_back(static_cast<uint8_t>(BinaryType::Class));
            extra.push_back([this, o] {
                Text(o->className);
                Int32(libraries_.at(o->libraryName));
            });
        } else if (const auto* a = std::get_if<PrimitiveArray>(&v.v)) {
            types.push_back(static_cast<uint8_t>(BinaryType::PrimitiveArray));
            extra.push_back([this, t = a->type] { Byte(static_cast<uint8_t>(t)); });
        } else {
            types.push_back(static_cast<uint8_t>(BinaryType::Object));  // nested arrays and nulls
        }
    }

    // Every library a record's member types name must be declared before the record.
    void DeclareLibraries(const Object& o) {
        Library(o.libraryName);
        for (const auto& m : o.members) {
            if (!m.value) throw Fault{};
            if (const auto* child = std::get_if<Object>(&m.value->v)) Library(child->libraryName);
        }
    }

    void WriteObject(const Object& o, int32_t fixedId = 0) {
        if (o.className.empty() || o.libraryName.empty()) throw Fault{};
        DeclareLibraries(o);
        const int32_t id = fixedId ? fixedId : NewId();
        const auto key = std::make_pair(o.libraryName, o.className);
        if (auto it = classMetadata_.find(key); it != classMetadata_.end()) {
            Byte(static_cast<uint8_t>(RecordType::ClassWithId));
            Int32(id);
            Int32(it->second);
        } else {
            classMetadata_[key] = id;
            Byte(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
            Int32(id);
            Text(o.className);
            Int32(static_cast<int32_t>(o.members.size()));
            for (const auto& m : o.members)
                Text(m.name);
            std::vector<uint8_t> types;
            std::vector<std::function<void()>> extra;
            for (const auto& m : o.members)
                MemberType(*m.value, types, extra);
            out.insert(out.end(), types.begin(), types.end());
            for (auto& e : extra)
                e();
            Int32(libraries_.at(o.libraryName));
        }
        for (const auto& m : o.members)
            WriteMemberValue(*m.value);
    }

    void WriteMemberValue(const Value& v) {
        if (const auto* p = std::get_if<Primitive>(&v.v)) {
            Raw(p->value, PrimitiveSize(p->type));
        } else {
            WriteRecord(v);
        }
    }

    void WriteRecord(const Value& v) {
        if (std::holds_alternative<Null>(v.v)) {
            Byte(static_cast<uint8_t>(RecordType::ObjectNull));
        } else if (const auto* s = std::get_if<String>(&v.v)) {
            Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
            Int32(NewId());
            Text(s->text);
        } else if (const auto* o = std::get_if<Object>(&v.v)) {
            WriteObject(*o);
        } else if (const auto* a = std::get_if<PrimitiveArray>(&v.v)) {
            Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
            Int32(NewId());
            Int32(static_cast<int32_t>(a->values.size()));
            Byte(static_cast<uint8_t>(a->type));
            const size_t size = PrimitiveSize(a->type);
            for (int64_t x : a->values)
                Raw(x, size);
        } else if (const auto* arr = std::get_if<Array>(&v.v)) {
            WriteArray(*arr);
        } else {
            throw Fault{};  // a primitive outside a member or array of primitives
        }
    }

    void WriteArray(const Array& a) {
        if (a.elementType.kind == ElementType::Kind::Class) Library(a.elementType.libraryName);
        for (const auto& e : a.elements) {
            if (!e) throw Fault{};
            if (const auto* child = std::get_if<Object>(&e->v)) Library(child->libraryName);
        }
        Byte(static_cast<uint8_t>(RecordType::BinaryArray));
        Int32(NewId());
        Byte(static_cast<uint8_t>(BinaryArrayType::Single));
        Int32(1);  // rank
        Int32(static_cast<int32_t>(a.elements.size()));
        switch (a.elementType.kind) {
            case ElementType::Kind::Object:
                Byte(static_cast<uint8_t>(BinaryType::Object));
                break;
            case ElementType::Kind::PrimitiveArray:
                Byte(static_cast<uint8_t>(BinaryType::PrimitiveArray));
                Byte(static_cast<uint8_t>(a.elementType.primitive));
                break;
            case ElementType::Kind::Class:
                Byte(static_cast<uint8_t>(BinaryType::Class));
                Text(a.elementType.className);
                Int32(libraries_.at(a.elementType.libraryName));
                break;
        }
        for (size_t i = 0; i < a.elements.size();) {
            if (std::holds_alternative<Null>(a.elements[i]->v)) {
                size_t run = 1;
                while (i + run < a.elements.size() && run < 255 &&
                       std::holds_alternative<Null>(a.elements[i + run]->v))
                    ++run;
                if (run == 1) {
                    Byte(static_cast<uint8_t>(RecordType::ObjectNull));
                } else {
                    Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
                    Byte(static_cast<uint8_t>(run));
                }
                i += run;
                continue;
            }
            if (std::holds_alternative<Primitive>(a.elements[i]->v)) throw Fault{};
            WriteRecord(*a.elements[i]);
            ++i;
        }
    }
};

}  // namespace

std::vector<uint8_t> Write(const Value& root) {
    const auto* object = std::get_if<Object>(&root.v);
    if (!object) return {};
    try {
        Writer w;
        w.WriteRoot(*object);
        return std::move(w.out);
    } catch (const Fault&) {
        return {};
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace Nrbf
