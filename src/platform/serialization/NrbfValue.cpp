/*
 * Builds the immutable, shared values an object graph is made of, and gives type and record codes
 * their names. Apart from the null, each call wraps its argument in a fresh Value. That matters to
 * the writer, which knows a repeated value by its address: passing the same ValuePtr again makes a
 * reference, while a second Make call with equal content makes a second record.
 */
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfRecords.h"

namespace Nrbf {

// One instance, created on the first call, can serve every caller because the writer handles nulls
// before it looks at addresses, so sharing never turns into a reference.
ValuePtr MakeNull() {
    static const ValuePtr null = std::make_shared<const Value>(Value{Null{}});
    return null;
}
ValuePtr MakeBool(bool b) {
    return std::make_shared<const Value>(Value{Primitive{PrimitiveType::Boolean, b ? 1 : 0}});
}
// The value is widened with its sign; the writer keeps only the low two bytes, so -2 goes out as
// FE FF.
ValuePtr MakeInt16(int16_t v) {
    return std::make_shared<const Value>(Value{Primitive{PrimitiveType::Int16, v}});
}
ValuePtr MakeInt32(int32_t v) {
    return std::make_shared<const Value>(Value{Primitive{PrimitiveType::Int32, v}});
}
ValuePtr MakeString(std::string text) {
    return std::make_shared<const Value>(Value{String{std::move(text)}});
}
// The type alone decides how many low bytes of each value are written, so the values must already
// fit it: 300 stored as a Byte would go out as 2C.
ValuePtr MakePrimitiveArray(PrimitiveType type, std::vector<int64_t> values) {
    return std::make_shared<const Value>(Value{PrimitiveArray{type, std::move(values)}});
}
ValuePtr MakeObject(Object object) {
    return std::make_shared<const Value>(Value{std::move(object)});
}
ValuePtr MakeArray(ElementType type, std::vector<ValuePtr> elements) {
    return std::make_shared<const Value>(Value{Array{std::move(type), std::move(elements)}});
}

namespace Wire {

// The writer builds class names from these, such as "System.Int32[][]", so the spelling is part of
// the output.
const char* PrimitiveName(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
            return "System.Boolean";
        case PrimitiveType::Byte:
            return "System.Byte";
        case PrimitiveType::Double:
            return "System.Double";
        case PrimitiveType::Int16:
            return "System.Int16";
        case PrimitiveType::Int32:
            return "System.Int32";
        case PrimitiveType::Int64:
            return "System.Int64";
        case PrimitiveType::SByte:
            return "System.SByte";
        case PrimitiveType::Single:
            return "System.Single";
        case PrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case PrimitiveType::DateTime:
            return "System.DateTime";
        case PrimitiveType::UInt16:
            return "System.UInt16";
        case PrimitiveType::UInt32:
            return "System.UInt32";
        case PrimitiveType::UInt64:
            return "System.UInt64";
    }
    return "System.Object";
}

// A record's number is its position in the table, so 9 gives "MemberReference"; entries must not
// be reordered.
const char* RecordName(uint8_t type) {
    static constexpr const char* kNames[] = {"SerializedStreamHeader",
                                             "ClassWithId",
                                             "SystemClassWithMembers",
                                             "ClassWithMembers",
                                             "SystemClassWithMembersAndTypes",
                                             "ClassWithMembersAndTypes",
                                             "BinaryObjectString",
                                             "BinaryArray",
                                             "MemberPrimitiveTyped",
                                             "MemberReference",
                                             "ObjectNull",
                                             "MessageEnd",
                                             "BinaryLibrary",
                                             "ObjectNullMultiple256",
                                             "ObjectNullMultiple",
                                             "ArraySinglePrimitive",
                                             "ArraySingleObject",
                                             "ArraySingleString",
                                             "MethodCall",
                                             "MethodReturn"};
    // The bound is checked first because the number may be any byte.
    return type < std::size(kNames) ? kNames[type] : "unknown";
}

}  // namespace Wire
}  // namespace Nrbf
