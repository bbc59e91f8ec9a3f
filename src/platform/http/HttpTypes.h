#pragma once
// Requests and responses of the HTTP layer: plain values with a default for every field.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Http {

enum class Method { Get, Post };

struct Header {
    std::string name;
    std::string value;
};
using Headers = std::vector<Header>;

struct Request {
    Method method = Method::Get;
    std::string url;
    // Sent as the body of a POST; ignored for a GET.
    std::string body;
    // Sent as "Content-Type" of a POST when not empty.
    std::string contentType;
    Headers headers;
    // Asks for gzip content encoding; a compressed reply is decoded before it reaches the body.
    bool acceptGzip = true;
    // Wall-clock limit of the whole exchange; zero means none. It runs on real time so that a
    // paused game clock cannot hold a connection open for ever.
    std::chrono::milliseconds timeout{0};
};

struct Response {
    // Empty when a response arrived; else the transport's own description of the failure.
    std::string error;
    // The exchange ran into Request::timeout.
    bool timedOut = false;
    long status = 0;
    // The reason phrase of the status line ("OK", "Not Found"); empty when the server sent none.
    std::string statusMessage;
    // Every header of the final response in arrival order, repeated names kept.
    Headers headers;
    std::string body;

    bool HasResponse() const { return error.empty() && status != 0; }
    bool IsSuccessStatus() const { return status >= 200 && status < 300; }
    // Values of every header named `name` (case-insensitive), in arrival order.
    std::vector<std::string> HeaderValues(std::string_view name) const;
    // The last value of the header, none when absent.
    std::optional<std::string> HeaderValue(std::string_view name) const;
    // Empty for a success status; else the transport's failure text, or "HTTP <status> <reason>"
    // for a response whose status is not a success.
    std::string ErrorText() const;
};

// Application/x-www-form-urlencoded escaping of one name or value (UTF-8 bytes, space as "+").
std::string FormEscape(std::string_view text);

// "name=value&name=value" in the given order, names and values escaped.
std::string FormEncode(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace Http
