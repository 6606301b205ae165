/*
 * Listens on the loopback address and answers one request at a time on a thread of its own, while
 * the test keeps the engine running in AwaitNetwork. Both threads use the request count, so it is
 * atomic.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/core/Engine.h"

LoopbackServer::LoopbackServer(std::string body) : _body(std::move(body)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(_listener, generic, size) || listen(_listener, 16) || getsockname(_listener, generic, &size)) {
        throw std::runtime_error("Cannot listen on the loopback address");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down makes the waiting accept fail, which ends Serve. The unanswered
    // connections belong to that thread until the join returns.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
    for (int connection : _unanswered) close(connection);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

bool LoopbackServer::AwaitNetwork(const std::function<bool()>& condition) {
    for (int milliseconds = 0; milliseconds < 20'000 && !condition(); ++milliseconds) {
        Engine::RunFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

void LoopbackServer::Serve() {
    for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) Answer(connection);
}

void LoopbackServer::Answer(int connection) {
    char received[4096] = {};
    if (recv(connection, received, sizeof(received) - 1, 0) < 0) received[0] = 0;
    const std::string request = received;
    ++_requestCount;
    if (request.find(" /slow ") != std::string::npos) return _unanswered.push_back(connection);

    // The number after the first slash is the status: "GET /404 " gives 404, while "/hello" gives
    // 0 and so 200.
    const int asked = std::atoi(request.c_str() + request.find('/') + 1);
    const std::string body = request.find(" /huge ") != std::string::npos ? std::string(2 << 20, 'x') : _body;
    // A HEAD request gets the length of the body but not the body.
    const std::string answer = fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                           asked ? asked : 200, body.size(), request.starts_with("HEAD") ? "" : body);
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
}
