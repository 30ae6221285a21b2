#pragma once

#include <memory>
#include <utility>

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"

namespace Torvik {

class IThreadTask {
public:
    virtual ~IThreadTask() = default;

    /// False has it executed again in the next pass.
    virtual bool Execute() = 0;
    virtual void ProcessResult() = 0;
};

/// A thread that takes work from any other. What was posted between two of its passes runs newest first.
class IThreadHandler {
public:
    virtual ~IThreadHandler() = default;

    virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
    virtual void PostAction(Action action) = 0;
};

class AbstractTask : public IThreadTask {
public:
    bool Execute() override { return true; }
    void ProcessResult() override {}
};

/// Has another task process its result, on the thread that this one is posted to.
class ResultTask final : public AbstractTask {
public:
    explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}

    bool Execute() override {
        if (m_Task) m_Task->ProcessResult();
        return true;
    }

private:
    std::shared_ptr<IThreadTask> m_Task;
};

/// Works on one thread, in Execute, and hands the result to another, in ProcessResult.
class CalculateResultTask : public AbstractTask, public std::enable_shared_from_this<CalculateResultTask> {
public:
    /// `sourceThread` may be null, and must otherwise outlive the work.
    explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}

    void SendResult() {
        if (m_SourceThread) m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
    }

private:
    IThreadHandler* m_SourceThread;
};

}  // namespace Torvik
