/*
 * Each request runs as a job on its own thread, and `update` hands the result to the callback on
 * the caller's thread. The job holds the callback only weakly while the returned subscription owns
 * it, so dropping the subscription is what cancels. A worker writes its response and then raises
 * `isDone`; `update` joins the thread before it reads that response.
 */
#include "platform/net/Network.h"

#include <atomic>
#include <thread>

#include "platform/net/Transfer.h"

namespace romp {
namespace {

constexpr int kHttpsPort = 443;
constexpr double kReachableTimeoutMs = 5000;

}  // namespace

struct Network::Job {
    std::weak_ptr<Answer> onAnswer;
    HttpResponse response;  ///< The worker's until it is done.
    std::atomic<bool> isDone = false;
    std::stop_source stop;
    std::jthread worker;  ///< Last, so that it is joined before the rest goes.

    // The work listens to `stop`, not to the thread's own token, so the stop must be requested
    // here, before the member's destructor joins the worker. Without it the join would last as
    // long as the transfer.
    ~Job() { stop.request_stop(); }
};

Network::Network(Files& files, NetworkOptions options) : files_(files), options_(std::move(options)) {}

Network::~Network() = default;

Subscription Network::request(HttpRequest request, Answer onAnswer) {
    // The options are copied, so a later `setAwaitAnswers` never touches what a worker is reading.
    return start([request = std::move(request),
                  options = options_](Job& job) { job.response = fetch(request, options, job.stop.get_token()); },
                 std::move(onAnswer));
}

Subscription Network::download(HttpRequest what, std::string fileName, Folder folder, Answer onAnswer) {
    // The file is written inside the wrapped callback, hence during `update` and not on the
    // worker. A 404 passes through with nothing written, and a 200 whose file cannot be written
    // becomes status 0.
    return request(std::move(what), [=, this](const HttpResponse& response) {
        HttpResponse answer{.status = response.status, .error = response.error, .url = response.url};
        if (response.ok() && !files_.write(fileName, folder, response.body)) {
            answer.status = 0;
            answer.error = "The file cannot be stored";
        }
        if (onAnswer) onAnswer(answer);
    });
}

Subscription Network::checkReachable(std::string_view host, std::function<void(bool)> onAnswer) {
    return start(
        [host = std::string(host)](Job& job) {
            if (!tryConnection(host, kHttpsPort, kReachableTimeoutMs, job.stop.get_token())) {
                job.response.error = "No connection";
            }
        },
        [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
            // The status stays 0 even on success here, so the error text alone tells the outcome.
            if (onAnswer) onAnswer(response.error.empty());
        });
}

bool Network::canConnect(std::string_view host, int port, double timeoutMs) const {
    return tryConnection(host, port, timeoutMs);
}

void Network::update(double) {
    std::vector<std::unique_ptr<Job>> finished;
    for (auto& job : jobs_) {
        // An abandoned job is only asked to stop; it stays in the list until its thread is done
        // and can be joined.
        if (job->onAnswer.expired()) job->stop.request_stop();
        if (!job->isDone && !options_.awaitAnswers) continue;
        job->worker.join();
        finished.push_back(std::move(job));
    }
    std::erase(jobs_, nullptr);
    // Callbacks run after the loop over `jobs_`, because one may start a new request and so grow
    // that vector. Locking each just before its call also skips one whose subscription an earlier
    // callback dropped.
    for (const auto& job : finished) {
        const auto onAnswer = job->onAnswer.lock();
        if (onAnswer && *onAnswer) (*onAnswer)(job->response);
    }
}

Subscription Network::start(std::function<void(Job&)> work, Answer onAnswer) {
    auto held = std::make_shared<Answer>(std::move(onAnswer));
    Job& job = *jobs_.emplace_back(std::make_unique<Job>());
    job.onAnswer = held;
    // The thread starts last, once `onAnswer` is set. Its reference to the job stays valid while
    // `jobs_` grows, since the vector holds pointers.
    job.worker = std::jthread([&job, work = std::move(work)] {
        work(job);
        job.isDone = true;
    });
    return Subscription(std::move(held));
}

}  // namespace romp
