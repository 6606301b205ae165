/// A tiny HTTP server on this machine, for tests of what talks to the network.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

/// The path says what to answer: "/404" gives that status, "/slow" never answers, "/huge" sends two megabytes, and
/// anything else gives the body that the server was made with.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string body = "hello");
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    int RequestCount() const { return _requestCount; }

    /// Runs frames of no length, so that the game's clocks stand still while the real network works.
    [[nodiscard]] static bool AwaitNetwork(const std::function<bool()>& condition);

private:
    void Serve();
    void Answer(int connection);

    std::string _body;
    int _listener = -1;
    int _port = 0;
    std::atomic<int> _requestCount = 0;
    std::vector<int> _unanswered;
    std::thread _thread;
};
