#pragma once

#include "framework/ui/page/abstract_panel.h"
#include "platform/engine/canvas/image.h"

namespace Torvik {

/// Dims and blocks what lies below it.
class MaskPanel final : public AbstractPanel {};

/// A mask that fades in and out.
class MyMaskPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnOpen() override;
    void OnClose() override { FadeTo(0); }

private:
    void FadeTo(float alpha);

    Ref<Image> m_BgImage;
};

}  // namespace Torvik
