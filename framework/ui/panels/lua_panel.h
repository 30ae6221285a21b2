#pragma once

#include <string>

#include "framework/ui/page/abstract_panel.h"

namespace Torvik {

/// A panel that carries the name of a script. Nothing runs it: a subclass may bind it in InitLuaBind.
class LuaPanel : public AbstractPanel {
public:
    void Describe(Fields& fields) override {
        AbstractPanel::Describe(fields);
        fields("m_LuaSciptName", m_LuaSciptName);
    }

protected:
    virtual void InitLuaBind() {}

    std::string m_LuaSciptName;
};

}  // namespace Torvik
