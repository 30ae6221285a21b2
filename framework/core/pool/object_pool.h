#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "platform/base/core/main_thread.h"

namespace Torvik {

/// What an ObjectPool asks of its objects.
class ICacheAble {
public:
    virtual ~ICacheAble() = default;

    /// Clears its state. Called whenever it comes back, also when a full pool does not keep it.
    virtual void OnCacheReset() = 0;
    /// True while it waits in a pool.
    [[nodiscard]] bool cacheFlag() const { return m_CacheFlag; }
    void setCacheFlag(bool cached) { m_CacheFlag = cached; }

private:
    bool m_CacheFlag = false;
};

class ICacheType {
public:
    virtual ~ICacheType() = default;

    /// Hands it back to its own pool.
    virtual void Recycle2Cache() = 0;
};

class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;

    [[nodiscard]] virtual int currentCount() const = 0;
};

/// The one pool of an ICacheAble class, for the main thread. It owns all that it makes and only lends it out, so a
/// borrower holds a pointer, a Ref or a Pooled, and nothing leaks if it never gives it back.
template <class T>
class ObjectPool final : public TSingleton<ObjectPool<T>>, public CountObserverAble {
public:
    ObjectPool() = default;
    ~ObjectPool() override {
        // A destructor may give back what it has borrowed from this very pool.
        m_CacheStack.clear();
        std::exchange(m_Owned, {}).clear();
    }

    /// Sets the limit of the cache, and fills it to `initCount` objects or that limit.
    void Init(int maxCount, int initCount) {
        m_MaxCount = maxCount;
        if (maxCount > 0) initCount = std::min(initCount, maxCount);
        for (int i = currentCount(); i < initCount; ++i) Recycle(Make());
    }

    /// How many objects wait in the cache.
    [[nodiscard]] int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }

    /// 0 or less means no limit.
    [[nodiscard]] int maxCacheCount() const { return m_MaxCount; }
    void setMaxCacheCount(int count) {
        m_MaxCount = count;
        while (count > 0 && currentCount() > count) Discard(Pop());
    }

    /// The most that Allocate ever makes: 0 means no limit, less than 0 none at all.
    [[nodiscard]] int maxCreateCount() const { return m_MaxCreateCount; }
    void setMaxCreateCount(int count) { m_MaxCreateCount = count; }

    /// The object that came back last, or a new one; null only if maxCreateCount forbids that.
    T* Allocate() {
        if (!m_CacheStack.empty()) {
            T* object = Pop();
            object->setCacheFlag(false);
            return object;
        }
        if (m_MaxCreateCount != 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
        ++m_CreateCount;
        return Make();
    }

    /// Resets the object and tells whether it is now cached. One that finds the cache full is freed on the next frame,
    /// so an object may recycle itself; one that the pool did not make stays its owner's.
    bool Recycle(T* object) {
        if (!object || object->cacheFlag()) return false;
        const bool keep = m_Owned.contains(object) && (m_MaxCount <= 0 || currentCount() < m_MaxCount);
        object->setCacheFlag(keep);
        object->OnCacheReset();
        if (keep) {
            m_CacheStack.push_back(object);
        } else {
            Discard(object);
        }
        return keep;
    }

private:
    T* Make() {
        auto made = std::make_unique<T>();
        T* object = made.get();
        m_Owned.emplace(object, std::move(made));
        return object;
    }

    T* Pop() {
        T* top = m_CacheStack.back();
        m_CacheStack.pop_back();
        return top;
    }

    void Discard(T* object) {
        auto entry = m_Owned.extract(object);
        if (!entry) return;
        if (m_Discarded.empty()) MainThread::Post({this, &ObjectPool::FreeDiscarded});
        m_Discarded.push_back(std::move(entry.mapped()));
    }

    void FreeDiscarded() { std::exchange(m_Discarded, {}).clear(); }

    int m_MaxCount = 0;
    int m_MaxCreateCount = 0;
    std::int64_t m_CreateCount = 0;
    std::unordered_map<const T*, std::unique_ptr<T>> m_Owned;
    std::vector<T*> m_CacheStack;
    std::vector<std::unique_ptr<T>> m_Discarded;
};

/// Holds an Object that was borrowed from its pool and gives it back in the end, unless the pool has gone first.
template <class T>
class Pooled {
public:
    Pooled(T* borrowed = nullptr) : m_Borrowed(borrowed) {}
    Pooled(T& borrowed) : m_Borrowed(borrowed) {}
    Pooled(Pooled&& other) noexcept : m_Borrowed(std::exchange(other.m_Borrowed, nullptr)) {}
    Pooled& operator=(Pooled other) noexcept {
        std::swap(m_Borrowed, other.m_Borrowed);
        return *this;
    }
    ~Pooled() { reset(); }

    void reset() {
        if (T* borrowed = std::exchange(m_Borrowed, nullptr).get()) ObjectPool<T>::S().Recycle(borrowed);
    }

    /// What it holds, borrowed now if it holds nothing.
    T& GetOrAllocate() {
        if (!m_Borrowed) m_Borrowed = ObjectPool<T>::S().Allocate();
        return *m_Borrowed;
    }

    [[nodiscard]] T* get() const { return m_Borrowed.get(); }
    explicit operator bool() const { return static_cast<bool>(m_Borrowed); }
    T* operator->() const { return &*m_Borrowed; }
    T& operator*() const { return *m_Borrowed; }

private:
    Ref<T> m_Borrowed;
};

}  // namespace Torvik
