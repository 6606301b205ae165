/*
 * Runs HTTP requests on one curl multi handle that is driven from the frame loop. `Send` puts a
 * `Transfer` in a list and hands its easy handle to curl. `Poll` runs in the network phase: it
 * lets curl do what work it can, has finished answers written into their transfers, then calls
 * back and erases those that are due. A null `handle` is the signal between these steps, so a
 * request without an address takes the same way out as a finished one.
 */
#include "platform/network/Http.h"

#include <list>

#include <curl/curl.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {

struct Transfer {
    Callback<const HttpResponse&> onDone;
    std::size_t maxBytes;
    // Holds back the callback of a transfer that never had a handle, which would otherwise be due
    // in the very frame it was sent.
    std::int64_t sentInFrame = Time::FrameCount();
    HttpResponse response;
    /// Null once the answer is known.
    CURL* handle = nullptr;
};

// Curl passes an element size of 1, so `count` is in bytes. Returning less than `count` makes curl
// abort the transfer with a write error. With a limit of 10 and 8 bytes held, a chunk of 3 is
// dropped whole and the text keeps its 8.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (transfer.response.text.size() + count > transfer.maxBytes) return 0;
    transfer.response.text.append(data, count);
    return count;
}

class HttpClient final : public Object {
public:
    HttpClient() { Engine::On(FramePhase::Network) += {this, &HttpClient::Poll}; }

    ~HttpClient() override {
        // Easy handles must leave the multi handle before that is cleaned up. Callbacks still
        // waiting are dropped, not run.
        for (Transfer& transfer : _transfers) Close(transfer);
        if (_multi) curl_multi_cleanup(_multi);
    }

    void Send(const HttpRequest& request, Callback<const HttpResponse&> onDone) {
        Transfer& transfer = _transfers.emplace_back(Transfer{std::move(onDone), request.maxBytes});
        if (request.url.empty()) {
            transfer.response.error = "No address";
            return;
        }
        if (!_multi) _multi = curl_multi_init();
        CURL* handle = transfer.handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_NOBODY, request.method == HttpRequest::Method::Head ? 1L : 0L);
        // Curl counts in whole milliseconds, so 10 seconds become 10000. Anything under one
        // millisecond becomes 0, which curl takes as no limit.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
        curl_multi_add_handle(_multi, handle);
    }

private:
    void Poll() {
        if (_transfers.empty()) return;
        if (_multi) CollectAnswers();
        for (auto next = _transfers.begin(); next != _transfers.end();) {
            // Stepping on before the erase keeps `next` valid. A callback may send again: that
            // only appends to the list, and the new transfer is skipped in this frame.
            const auto current = next++;
            if (current->handle || current->sentInFrame == Time::FrameCount()) continue;
            Engine::Guard([&] { current->onDone(current->response); });
            _transfers.erase(current);
        }
    }

    void CollectAnswers() {
        int remaining = 0;
        curl_multi_perform(_multi, &remaining);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            HttpResponse& response = transfer->response;
            response.status = static_cast<int>(status);
            // A failed transfer is reported by curl's own text even if a status had arrived. A
            // completed one with status 404 gets "HTTP 404" and keeps its body in `text`.
            if (message->data.result != CURLE_OK) {
                response.error = curl_easy_strerror(message->data.result);
            } else if (status >= 400) {
                response.error = "HTTP " + std::to_string(status);
            }
            response.success = response.error.empty();
            // This comes last because removing the handle invalidates `message`.
            Close(*transfer);
        }
    }

    void Close(Transfer& transfer) {
        if (!transfer.handle) return;
        curl_multi_remove_handle(_multi, transfer.handle);
        // Clearing the handle marks the answer as known for `Poll`, and makes a second call do
        // nothing.
        curl_easy_cleanup(std::exchange(transfer.handle, nullptr));
    }

    CURLM* _multi = nullptr;
    // A list, because curl keeps the address of each transfer while it runs, and elements here do
    // not move when others come and go.
    std::list<Transfer> _transfers;
};

} // namespace

void Http::Send(const HttpRequest& request, Callback<const HttpResponse&> onDone) {
    Engine::Get<HttpClient>().Send(request, std::move(onDone));
}
