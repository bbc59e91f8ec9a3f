#pragma once
// The process's one network worker thread and the asio context it runs. Started on first use,
// stopped and joined when the process ends.
#include <asio/io_context.hpp>

namespace Platform::Net {

asio::io_context& NetworkContext();

}  // namespace Platform::Net
