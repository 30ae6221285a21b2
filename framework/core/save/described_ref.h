#pragma once

#include "framework/core/prelude.h"
#include "platform/base/values/fields.h"

namespace Torvik {

/// Stands for any Described object, so that what reads or writes one need not be a template.
class DescribedRef {
public:
    template <Described T>
    DescribedRef(T* object) : m_Object(object) {
        m_Describe = [](void* target, Fields& fields) { static_cast<T*>(target)->Describe(fields); };
    }

    explicit operator bool() const { return m_Object != nullptr; }
    void Describe(Fields& fields) const { m_Describe(m_Object, fields); }

private:
    void* m_Object;
    void (*m_Describe)(void* object, Fields& fields);
};

}  // namespace Torvik
