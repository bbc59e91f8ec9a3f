#pragma once
// One libcurl easy handle set up from a Request, with the buffers its callbacks fill. Internal to
// the HTTP layer: the multi client and the worker both drive exchanges of this kind.
#include <curl/curl.h>

#include <memory>

#include "platform/http/HttpTypes.h"
#include "platform/http/Transfer.h"

namespace Http::Detail {

// curl_global_init, once per process, before the first handle.
void EnsureCurlInitialised();

class Exchange {
  public:
    Exchange(Request request, std::weak_ptr<Transfer> transfer);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    CURL* Handle() const { return easy_; }
    // True when nobody holds the transfer any more, so the result has no reader.
    bool IsAbandoned() const { return transfer_.expired(); }
    // Builds the final response for the code libcurl ended the exchange with and hands it to the
    // transfer when someone still holds it.
    void Complete(CURLcode code);

  private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t);

    Request request_;
    std::weak_ptr<Transfer> transfer_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    Response response_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace Http::Detail
