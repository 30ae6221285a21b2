#pragma once

namespace Torvik {

/// A rectangle around the centre (x, y).
class Rect2D {
public:
    Rect2D(float centreX, float centreY, float width, float height)
        : m_X(centreX), m_Y(centreY), m_Width(width), m_Height(height) {
        UpdateValue();
    }

    [[nodiscard]] float x() const { return m_X; }
    void setX(float value) { Change(m_X, value); }
    [[nodiscard]] float y() const { return m_Y; }
    void setY(float value) { Change(m_Y, value); }
    [[nodiscard]] float width() const { return m_Width; }
    void setWidth(float value) { Change(m_Width, value); }
    [[nodiscard]] float height() const { return m_Height; }
    void setHeight(float value) { Change(m_Height, value); }

    [[nodiscard]] float xMin() const { return m_MinX; }
    [[nodiscard]] float xMax() const { return m_MaxX; }
    [[nodiscard]] float yMin() const { return m_MinY; }
    [[nodiscard]] float yMax() const { return m_MaxY; }

    /// Its edges count as inside.
    [[nodiscard]] bool IsInRect(float pointX, float pointY) const {
        return m_MinX <= pointX && pointX <= m_MaxX && m_MinY <= pointY && pointY <= m_MaxY;
    }

    /// Works out the edges, as every setter does.
    void UpdateValue() {
        m_MinX = m_X - m_Width / 2;
        m_MaxX = m_X + m_Width / 2;
        m_MinY = m_Y - m_Height / 2;
        m_MaxY = m_Y + m_Height / 2;
    }

private:
    void Change(float& field, float value) {
        field = value;
        UpdateValue();
    }

    float m_X, m_Y, m_Width, m_Height;
    float m_MinX = 0, m_MinY = 0, m_MaxX = 0, m_MaxY = 0;
};

}  // namespace Torvik
