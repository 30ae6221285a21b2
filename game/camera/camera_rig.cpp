/*
 * Stores the camera's first position, rotation and orthographic size, and derives later fits and
 * resets from them. Update refits an orthographic camera after a screen change, but only once
 * AdjustCamSize has been called and has filled m_FittedScreen.
 */
#include "game/camera/camera_rig.h"

#include "framework/core/log/log.h"
#include "platform/engine/screen.h"

namespace Meridel::Game {

void CameraRig::Describe(Fields& fields) {
    fields("m_Cam", m_Cam)("m_TrsCamTarget", m_TrsCamTarget);
    fields("m_ScreenHeight", m_ScreenHeight)("m_ScreenWidth", m_ScreenWidth);
    fields("m_HeightRatio", m_HeightRatio)("m_WidthRatio", m_WidthRatio);
    fields("m_TopDistance", m_TopDistance)("m_BottomDistance", m_BottomDistance);
}

void CameraRig::OnSingletonInit() {
    m_OriginPos = node().position();
    m_OriginRotate = node().eulerAngles();
    if (m_Cam) m_BaseSize = m_Cam->orthographicSize();
    Log::i("InitCameraMgr");
}

void CameraRig::Update() {
    if (!m_Cam || !m_FittedScreen || m_FittedScreen == Screen::size()) return;
    // AdjustCamSize leaves the size alone on screens that aren't taller than the design, so
    // without this reset a change from tall to wide would keep the enlarged size.
    m_Cam->setOrthographicSize(m_BaseSize);
    AdjustCamSize();
}

void CameraRig::AdjustCamSize() {
    constexpr float kDesignRatio = 1.778f;
    const float ratio = Screen::size().y / Screen::size().x;
    if (!m_Cam->orthographic()) {
        // Scales the current local z, so a second call would compound. m_FittedScreen stays empty
        // here, which keeps Update from repeating it.
        node().setLocalPosition(node().localPosition() * Vector3(1, 1, ratio / kDesignRatio));
        return;
    }
    // On 1080 by 2400 the ratio is 2.222, so a base size of 5 becomes about 6.25.
    if (ratio > kDesignRatio) m_Cam->setOrthographicSize(ratio / kDesignRatio * m_BaseSize);
    m_FittedScreen = Screen::size();
}

Rect CameraRig::GetScreenRect() const {
    // The orthographic size is half the visible height: size 5 with aspect 0.5 gives a rectangle 5
    // wide and 10 high.
    const Vector2 half = m_Cam->orthographicSize() * Vector2(m_Cam->aspect(), 1);
    const Vector3 center = m_Cam->node().position();
    return {center.x - half.x, center.y - half.y, 2 * half.x, 2 * half.y};
}

void CameraRig::ResetCam() {
    node().setPosition(m_OriginPos);
    node().setEulerAngles(m_OriginRotate);
}

}  // namespace Meridel::Game
