/*
 * Tests the Nrbf reader and writer from both sides. Graphs built from Nrbf values go through Write
 * and Read and are compared by structure, while streams put together byte by byte pin the exact
 * layout and the message of each refusal. Write signals a refusal by an empty result, Read by an
 * empty root with an error text. The later tests cover sharing, inline records, and the limits on
 * depth and record count that a caller can change through ReadLimits.
 */
#include <gtest/gtest.h>

#include "platform/serialization/Nrbf.h"

namespace {

using namespace Nrbf;

// Builds streams by hand, for the refusals.
struct Bytes {
    // Each call appends here and returns the builder, so a stream reads as one chain that ends in
    // .b.
    std::vector<uint8_t> b;
    Bytes& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    // Least significant byte first, as the format asks: 5 becomes 05 00 00 00. The cast to
    // unsigned makes the shift well defined for negative values, so -1 becomes four ff bytes.
    Bytes& i32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // The format stores a length in groups of 7 bits, with the high bit meaning that more follow.
    // A single byte is thus right only for strings of up to 127 bytes, which the names used here
    // keep to.
    Bytes& str(const std::string& s) {
        b.push_back(static_cast<uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Record type 0, then the root id, a header id of -1, and the version as major 1 and minor 0.
    // The root id defaults to 1, the id most cases give their class.
    Bytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& library(int32_t id) { return u8(12).i32(id).str("L"); }
    // A class "C" with one member "m" of the given binary type (no additional info).
    Bytes& classOneMember(int32_t id, uint8_t binaryType, int32_t lib = 2) {
        // The record ends with the library id, and the member's value is left to the caller, who
        // must append it next. A type of 1 announces a string and 2 any object; types such as 0 or
        // 4 need extra bytes before the library id, so those cases spell the record out.
        return u8(5).i32(id).str("C").i32(1).str("m").u8(binaryType).i32(lib);
    }
};

// One graph with the shapes the round trip has to keep: nested objects, a class from a second
// library, empty and null entries, typed and untyped arrays, a string with a two-byte character,
// and the largest Int32.
Value Sample() {
    Object header{
        "H",
        "Lib",
        {{"_flag", MakePrimitiveArray(PrimitiveType::Byte, {0, 255, 7, 1})}, {"_len", MakeInt16(-14)}}};
    Object item{"Item", "Lib", {{"n", MakeInt32(-5)}, {"h", MakeObject(header)}}};
    Object item2{"Item", "Lib", {{"n", MakeInt32(7)}, {"h", MakeObject(header)}}};
    // The same row pointers go into both "rows" and "nested" below, so the graph also holds arrays
    // reached by more than one path.
    std::vector<ValuePtr> rows{MakePrimitiveArray(PrimitiveType::Int32, {1, -2, 2147483647}),
                               MakePrimitiveArray(PrimitiveType::Int32, {}), MakeNull()};
    ElementType intArrays{ElementType::Kind::PrimitiveArray, PrimitiveType::Int32, {}, {}};
    std::vector<ValuePtr> nested{MakeArray(intArrays, rows), MakeArray(intArrays, {})};
    // 300 is more than a null run with a one-byte count can describe, as that ends at 255.
    std::vector<ValuePtr> nulls(300, MakeNull());
    Object root{
        "Root",
        "Lib",
        {{"s", MakeString("h\xc3\xa9llo")},
         {"empty", MakeString("")},
         {"flag", MakeBool(true)},
         {"big", MakeObject(Object{"Big", "Other", {{"v", MakeInt32(1)}}})},
         {"rows", MakeArray(intArrays, rows)},
         {"nested", MakeArray(ElementType{}, nested)},
         {"items", MakeArray(ElementType{ElementType::Kind::Class, PrimitiveType::Int32, "Item", "Lib"},
                             {MakeObject(item), MakeNull(), MakeObject(item2)})},
         {"nulls", MakeArray(ElementType{}, nulls)},
         {"nothing", MakeNull()}}};
    return Value{root};
}

// Structural equality of two graphs.
bool Same(const Value& a, const Value& b);
// A missing pointer equals nothing, not even another missing one. A null in the graph is a value
// of its own and compares as such.
bool SamePtr(const ValuePtr& a, const ValuePtr& b) {
    return a && b && Same(*a, *b);
}
bool Same(const Value& a, const Value& b) {
    // Once the alternatives agree, each std::get on b below names the type b holds and cannot
    // throw.
    if (a.v.index() != b.v.index()) return false;
    if (const auto* o = std::get_if<Object>(&a.v)) {
        const auto& p = std::get<Object>(b.v);
        if (o->className != p.className || o->libraryName != p.libraryName ||
            o->members.size() != p.members.size())
            return false;
        // Members are compared by position, so a changed order counts as a difference.
        for (size_t i = 0; i < o->members.size(); ++i)
            if (o->members[i].name != p.members[i].name || !SamePtr(o->members[i].value, p.members[i].value))
                return false;
        return true;
    }
    if (const auto* x = std::get_if<Array>(&a.v)) {
        const auto& y = std::get<Array>(b.v);
        // Of the element type only the kind is compared; the elements themselves are checked one
        // by one below.
        if (x->elements.size() != y.elements.size() || x->elementType.kind != y.elementType.kind)
            return false;
        for (size_t i = 0; i < x->elements.size(); ++i)
            if (!SamePtr(x->elements[i], y.elements[i])) return false;
        return true;
    }
    if (const auto* x = std::get_if<PrimitiveArray>(&a.v)) {
        const auto& y = std::get<PrimitiveArray>(b.v);
        return x->type == y.type && x->values == y.values;
    }
    if (const auto* x = std::get_if<Primitive>(&a.v)) return *x == std::get<Primitive>(b.v);
    if (const auto* x = std::get_if<String>(&a.v)) return *x == std::get<String>(b.v);
    return true;  // Null
}

TEST(Nrbf, WritesAndReadsBackAGraph) {
    const auto sample = Sample();
    const auto bytes = Write(sample);
    // An empty result would mean a refusal, and front() and back() need at least one byte.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.front(), 0);  // SerializedStreamHeader
    EXPECT_EQ(bytes.back(), 11);  // MessageEnd
    const auto result = Read(bytes);
    ASSERT_TRUE(result.root) << result.error;
    EXPECT_TRUE(Same(*result.root, sample));
}

// Three refusals: a root that is not an object, a class without a name, and a bare integer as an
// element of an object array.
TEST(Nrbf, WriterRefusesWhatIsOutsideTheSubset) {
    EXPECT_TRUE(Write(Value{String{"not an object"}}).empty());
    EXPECT_TRUE(Write(Value{Object{"", "Lib", {}}}).empty());
    Object primitiveInArray{"R", "Lib", {{"a", MakeArray(ElementType{}, {MakeInt32(1)})}}};
    EXPECT_TRUE(Write(Value{primitiveInArray}).empty());
}

// Each stream breaks one rule, and most are cut or ended right where the reader should stop, so
// the expected message shows which check answered.
TEST(Nrbf, ReaderRefusesMalformedStreams) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    const auto good = Write(Sample());
    // Some streams, traced. In the huge string, the length bytes ff ff 7f carry 7 bits each, all
    // ones, which makes 2^21 - 1 = 2097151. In the null run, an array of length 2 meets record 13
    // with a count of 3. In the loop, object 1 refers to array 3, whose single element refers back
    // to object 1. The array of 1000 integers has bytes for just one, so it passes the length
    // limit and fails on the missing data.
    const Case cases[] = {
        {"empty", {}, "truncated stream"},
        {"no header", Bytes{}.u8(11).b, "the stream does not start with a SerializedStreamHeader"},
        {"other version", Bytes{}.u8(0).i32(1).i32(-1).i32(2).i32(0).b, "unsupported format version 2.0"},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), "truncated stream"},
        {"trailing bytes",
         [&] {
             // Works on a copy, as the intact stream also serves the truncated case.
             auto b = good;
             b.push_back(0);
             return b;
         }(),
         "bytes after MessageEnd"},
        {"reference to a missing record",
         Bytes{}.header().library(2).classOneMember(1, 2).u8(9).i32(5).u8(11).b,
         "reference to object 5, which the stream lacks"},
        {"object that holds itself", Bytes{}.header().library(2).classOneMember(1, 2).u8(9).i32(1).u8(11).b,
         "object 1 refers to itself"},
        {"loop through an array",
         Bytes{}
             .header()
             .library(2)
             .classOneMember(1, 2)
             .u8(9)
             .i32(3)
             .u8(16)
             .i32(3)
             .i32(1)
             .u8(9)
             .i32(1)
             .u8(11)
             .b,
         "object 1 refers to itself"},
        {"top-level reference", Bytes{}.header().library(2).classOneMember(1, 2).u8(10).u8(9).i32(1).u8(11).b,
         "a top-level record is not an object"},
        {"method call", Bytes{}.header().u8(21).b, "unsupported record unknown (21)"},
        {"no root record", Bytes{}.header(4).library(2).classOneMember(1, 2).u8(10).u8(11).b,
         "the stream holds no record with the header's root id"},
        {"undeclared library", Bytes{}.header().classOneMember(1, 1, 7).b, "library id 7 was not declared"},
        {"root not a class, by id",
         Bytes{}.header(3).library(2).classOneMember(1, 1).u8(6).i32(3).str("x").u8(11).b,
         "the root record is not a class instance"},
        {"duplicate id", Bytes{}.header().library(1).classOneMember(1, 2, 1).b, "object id 1 used twice"},
        {"root not a class", Bytes{}.header().u8(6).i32(1).str("x").u8(11).b,
         "the root record is not a class instance"},
        {"message end missing", Bytes{}.header().library(2).classOneMember(1, 2).u8(10).b,
         "truncated stream"},
        {"string for a class member",
         Bytes{}
             .header()
             .library(2)
             .u8(5)
             .i32(1)
             .str("C")
             .i32(1)
             .str("m")
             .u8(4)
             .str("D")
             .i32(2)
             .i32(2)
             .u8(6)
             .i32(3)
             .str("x")
             .u8(11)
             .b,
         "member m holds a record of another type than declared"},
        {"huge array", Bytes{}.header().library(2).classOneMember(1, 2).u8(15).i32(3).i32(0x7fffffff).u8(8).b,
         "array length 2147483647 outside the limit"},
        {"array longer than the stream",
         Bytes{}.header().library(2).classOneMember(1, 2).u8(15).i32(3).i32(1000).u8(8).i32(1).b,
         "truncated stream"},
        {"huge string",
         Bytes{}.header().library(2).classOneMember(1, 1).u8(6).i32(3).u8(0xff).u8(0xff).u8(0x7f).b,
         "string of 2097151 bytes exceeds the limit"},
        {"null run overflow",
         Bytes{}
             .header()
             .library(2)
             .classOneMember(1, 2)
             .u8(7)
             .i32(3)
             .u8(0)
             .i32(1)
             .i32(2)
             .u8(2)
             .u8(13)
             .u8(3)
             .b,
         "null run overflows the array"},
        {"rectangular array",
         Bytes{}.header().library(2).classOneMember(1, 2).u8(7).i32(3).u8(2).i32(2).i32(1).i32(1).u8(2).b,
         "unsupported array shape 2"},
        {"bad boolean",
         Bytes{}.header().library(2).u8(5).i32(1).str("C").i32(1).str("m").u8(0).u8(1).i32(2).u8(2).b,
         "boolean value 2"},
        {"unsupported primitive",
         Bytes{}.header().library(2).u8(5).i32(1).str("C").i32(1).str("m").u8(0).u8(3).b,
         "unsupported primitive type 3"},  // Char: of variable length
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        const auto result = Read(tc.bytes);
        EXPECT_FALSE(result.root);
        // A substring is enough, so the table can leave out any details the reader adds around the
        // message.
        EXPECT_NE(result.error.find(tc.error), std::string::npos) << result.error;
    }
}

// The layout of the runtime's own serializer: nested objects and arrays are records of their own after
// the root, referred to by id; a value used twice is written once.
TEST(Nrbf, WritesReferencedRecordsAfterTheRoot) {
    // One pointer stored under two members, which is what makes it a shared value; two equal
    // arrays made separately would not test this.
    const auto shared = MakePrimitiveArray(PrimitiveType::Int32, {7});
    const Object list{"System.List", "", {{"_items", shared}, {"_again", shared}}};
    const Object root{"R", "L", {{"s", MakeString("x")}, {"list", MakeObject(list)}}};
    const auto bytes = Write(Value{root});
    // Ids are handed out in order of writing: root 1, library 2, the string 3, the list 4 and the
    // array 5. The string stands in place as record 6, while the list is only referred to (9, then
    // 4) and follows after the root. The list has no library name, so it is written as record 4,
    // which carries no library id. Both its members refer to id 5, and the array comes once, as
    // record 15 with length 1 and the value 7.
    const auto expected = Bytes{}
                              .header()
                              .library(2)
                              .u8(5)
                              .i32(1)
                              .str("R")
                              .i32(2)
                              .str("s")
                              .str("list")
                              .u8(1)
                              .u8(3)
                              .str("System.List")
                              .i32(2)
                              .u8(6)
                              .i32(3)
                              .str("x")
                              .u8(9)
                              .i32(4)
                              .u8(4)
                              .i32(4)
                              .str("System.List")
                              .i32(2)
                              .str("_items")
                              .str("_again")
                              .u8(7)
                              .u8(7)
                              .u8(8)
                              .u8(8)
                              .u8(9)
                              .i32(5)
                              .u8(9)
                              .i32(5)
                              .u8(15)
                              .i32(5)
                              .i32(1)
                              .u8(8)
                              .i32(7)
                              .u8(11)
                              .b;
    EXPECT_EQ(bytes, expected);
    const auto back = Read(bytes);
    ASSERT_TRUE(back.root) << back.error;
    const auto& members = std::get<Object>(std::get<Object>(back.root->v).members[1].value->v).members;
    // This compares the pointers, not the contents: the reader must resolve both references to the
    // same value.
    EXPECT_EQ(members[0].value, members[1].value);  // still one array
}

// Inline records (value types, and files of our earlier writer) read like referenced ones, and negative
// ids are the runtime's ids of value types.
TEST(Nrbf, ReadsInlineValueTypes) {
    // Member "h" is declared as class "H" of library 2 (type 4), and its record 5 follows at once
    // with id -5 instead of a reference. Inside it, "v" is an Int32 stored as plain bytes, with no
    // record around it.
    const auto bytes = Bytes{}
                           .header()
                           .library(2)
                           .u8(5)
                           .i32(1)
                           .str("R")
                           .i32(1)
                           .str("h")
                           .u8(4)
                           .str("H")
                           .i32(2)
                           .i32(2)
                           .u8(5)
                           .i32(-5)
                           .str("H")
                           .i32(1)
                           .str("v")
                           .u8(0)
                           .u8(8)
                           .i32(2)
                           .i32(42)
                           .u8(11)
                           .b;
    const auto result = Read(bytes);
    ASSERT_TRUE(result.root) << result.error;
    // Both std::get calls throw if the value is of another kind, so an inline record read as
    // anything but an object fails the test here.
    const auto& h = std::get<Object>(std::get<Object>(result.root->v).members[0].value->v);
    EXPECT_EQ(h.className, "H");
    EXPECT_EQ(std::get<Primitive>(h.members[0].value->v).value, 42);
}

TEST(Nrbf, DepthAndRecordLimitsHold) {
    // A chain of nested object arrays deeper than the limit.
    ValuePtr v = MakeNull();
    // Each round wraps the previous value in an array of one element, so the null ends up 40
    // arrays deep below the root.
    for (int i = 0; i < 40; ++i)
        v = MakeArray(ElementType{}, {v});
    const auto deep = Write(Value{Object{"R", "L", {{"a", v}}}});
    // The depth limit is checked on reading; the writer must accept this graph, or the next check
    // would see only an empty stream.
    ASSERT_FALSE(deep.empty());
    EXPECT_NE(Read(deep).error.find("deeper than the limit"), std::string::npos);
    // The same bytes pass with a limit of 64, which shows that depth alone caused the refusal.
    EXPECT_TRUE(Read(deep, ReadLimits{.maxDepth = 64}).root);

    // Null runs count against the record limit, so a few bytes cannot describe a huge graph.
    std::vector<ValuePtr> nulls(5000, MakeNull());
    const auto wide = Write(Value{Object{"R", "L", {{"a", MakeArray(ElementType{}, nulls)}}}});
    // 5000 nulls in under 200 bytes proves that they are written as a run and not one by one,
    // which the next check depends on.
    EXPECT_LT(wide.size(), 200u);
    // The 5000 entries of the run exceed the limit of 1000, although the stream itself holds only
    // a handful of records.
    EXPECT_NE(Read(wide, ReadLimits{.maxRecords = 1000}).error.find("more records than the limit"),
              std::string::npos);
}

}  // namespace
