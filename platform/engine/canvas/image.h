#pragma once

#include "platform/engine/canvas/graphic.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Platform {

enum class ImageType {
    Simple,
    /// The sprite's borders keep their size and its middle stretches.
    Sliced,
    /// Only "fillAmount" of it shows. A straight fill of a sprite with borders is sliced as well.
    Filled
};
EnumMembers MembersOf(ImageType);

/// Where a fill begins; the round ones begin at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
EnumMembers MembersOf(FillFrom);

/// A sprite, or without one a rectangle of plain colour. Fields: "sprite", "type", "preserveAspect", "borderScale",
/// "fillFrom", "fillAmount".
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const AssetPtr<Sprite>& sprite() const { return m_Sprite; }
    void setSprite(AssetPtr<Sprite> sprite) { Change(m_Sprite, std::move(sprite)); }
    /// Shown in place of the sprite while it is not null.
    void setOverrideSprite(AssetPtr<Sprite> sprite) { Change(m_OverrideSprite, std::move(sprite)); }
    [[nodiscard]] ImageType type() const { return m_Type; }
    void setType(ImageType type) { Change(m_Type, type); }
    /// Fits a sprite that is not sliced into the middle of the rectangle, undistorted.
    void setPreserveAspect(bool preserve) { Change(m_PreserveAspect, preserve); }
    void setFillFrom(FillFrom from) { Change(m_FillFrom, from); }
    /// 0 to 1.
    [[nodiscard]] float fillAmount() const { return m_FillAmount; }
    void setFillAmount(float amount) { Change(m_FillAmount, amount > 0 ? std::min(amount, 1.f) : 0.f); }

    /// The sprite's own size in canvas units; 0 without a sprite.
    [[nodiscard]] Vector2 nativeSize() const;
    [[nodiscard]] float preferredWidth() const { return nativeSize().x; }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    [[nodiscard]] const Texture* mainTexture() const override;

protected:
    void OnPopulateMesh(CanvasMesh& mesh) override;

private:
    [[nodiscard]] const Sprite* shownSprite() const { return (m_OverrideSprite ? m_OverrideSprite : m_Sprite).get(); }

    AssetPtr<Sprite> m_Sprite;
    AssetPtr<Sprite> m_OverrideSprite;
    ImageType m_Type = ImageType::Simple;
    bool m_PreserveAspect = false;
    /// Makes the corners of a sliced sprite larger or smaller.
    float m_BorderScale = 1;
    FillFrom m_FillFrom = FillFrom::Left;
    float m_FillAmount = 1;
};

/// A whole texture, such as one that was downloaded or that a camera draws into. Fields: "texture", "uvRect".
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const AssetPtr<Texture>& texture() const { return m_Texture; }
    void setTexture(AssetPtr<Texture> texture) { m_Texture = std::move(texture); }
    [[nodiscard]] Rect uvRect() const { return m_UVRect; }
    void setUvRect(Rect uv) { Change(m_UVRect, uv); }
    /// Gives the rectangle one unit for each pixel that it shows.
    void SetNativeSize();

    [[nodiscard]] const Texture* mainTexture() const override { return m_Texture.get(); }

protected:
    void OnPopulateMesh(CanvasMesh& mesh) override;

private:
    AssetPtr<Texture> m_Texture;
    Rect m_UVRect{0, 0, 1, 1};
};

}  // namespace Platform
