#pragma once
// A writer and reader of the [MS-NRBF] binary serialization format for object graphs of data classes:
// classes and system classes with typed members (primitives, strings, nested objects), single-dimension
// arrays of primitives, strings, objects or nested arrays. The writer lays the graph out as the runtime's
// own serializer does (the root first, then every referenced object and array as a record of its own,
// named by id). The reader takes that layout and the inline one, resolves references (shared ones stay
// shared), refuses a graph that refers to itself, method calls and multi-dimensional arrays with a clear
// error, and bounds every length, the record count and the depth.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Nrbf {

// PrimitiveTypeEnumeration values with a fixed size (Char and Decimal are refused).
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

struct Value;
using ValuePtr = std::shared_ptr<const Value>;

struct Null {
    bool operator==(const Null&) const = default;
};

struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    int64_t value = 0;  // booleans are 0 or 1; floating point and 64-bit unsigned values keep their bits
    bool operator==(const Primitive&) const = default;
};

struct String {
    std::string text;
    bool operator==(const String&) const = default;
};

struct Member {
    std::string name;
    ValuePtr value;
};

// A class instance. Members keep their declaration order; libraryName is the assembly that holds it,
// empty for a system class (one of the runtime's own library).
struct Object {
    std::string className;
    std::string libraryName;
    std::vector<Member> members;
};

// ArraySinglePrimitive: a one-dimensional array of one primitive type.
struct PrimitiveArray {
    PrimitiveType type = PrimitiveType::Int32;
    std::vector<int64_t> values;
};

// What the elements of an Array are declared as.
struct ElementType {
    enum class Kind : uint8_t { Object, PrimitiveArray, Class, SystemClass, String } kind = Kind::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // for PrimitiveArray
    std::string className;                           // for Class and SystemClass
    std::string libraryName;                         // for Class
};

// BinaryArray, one dimension: elements are other values (nested arrays, objects, nulls).
struct Array {
    ElementType elementType;
    std::vector<ValuePtr> elements;
};

struct Value {
    std::variant<Null, Primitive, String, Object, PrimitiveArray, Array> v;
};

// Limits of the reader. A built-in file is small; anything larger is refused rather than allocated.
struct ReadLimits {
    size_t maxDepth = 32;
    size_t maxRecords = 1u << 20;
    size_t maxArrayLength = 1u << 20;
    size_t maxStringLength = 1u << 16;
    size_t maxMembers = 256;
};

struct ReadResult {
    ValuePtr root;      // nullptr on failure
    std::string error;  // why, when root is nullptr
};

// Serializes the graph with root as the root object (a SerializedStreamHeader ... MessageEnd stream).
// Returns an empty vector when root is not an Object or the graph holds something outside the subset.
// A member's type information comes from the first instance of its class, as it would from a declaration.
std::vector<uint8_t> Write(const Value& root);
ReadResult Read(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

// Builders for writers.
ValuePtr MakeNull();
ValuePtr MakeBool(bool b);
ValuePtr MakeInt16(int16_t v);
ValuePtr MakeInt32(int32_t v);
ValuePtr MakeString(std::string text);
ValuePtr MakePrimitiveArray(PrimitiveType type, std::vector<int64_t> values);
ValuePtr MakeObject(Object object);
ValuePtr MakeArray(ElementType type, std::vector<ValuePtr> elements);

}  // namespace Nrbf
