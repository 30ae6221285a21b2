#pragma once

namespace Torvik {

class IRefCounter {
public:
    virtual ~IRefCounter() = default;

    [[nodiscard]] virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
};

/// Counts the users of something shared. For the main thread.
class RefCounter : public virtual IRefCounter {
public:
    [[nodiscard]] int refCount() const override { return m_RefCount; }
    void AddRef() override { ++m_RefCount; }
    void SubRef() override {
        if (--m_RefCount == 0) OnZeroRef();
    }

protected:
    /// Each time the count falls from 1 to 0.
    virtual void OnZeroRef() {}

private:
    int m_RefCount = 0;
};

}  // namespace Torvik
