/*
 * Bakes small JSON models and checks the meshes by their enclosed volume, their index count and
 * colour, or the error they raise. Bake is the common way in: it also serves the named models that
 * a test model may refer to.
 */
#include "tools/packer/model_baker.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Packer {
namespace {

using namespace Platform;

// "Ouroboros" refers to itself, to provoke the error about inclusion. "Square" has four nodes at
// the corners of a 4 by 4 square, for the loop case. Any other name makes at() throw.
std::shared_ptr<Mesh> Bake(std::string_view model) {
    const Json others = ParseJson(R"({
        "Post": {"box": 1, "palette": {"paint": "#ff0000"}, "color": "paint"},
        "Ouroboros": {"model": "Ouroboros"},
        "Square": {"children": [{"position": [0, 0, 0]}, {"position": [0, 0, 4]}, {"position": [4, 0, 4]},
                                {"position": [4, 0, 0]}]}})");
    return BakeModel(ParseJson(model), [&](std::string_view name) { return others.at(name); });
}

/// Right only for closed solids whose faces all point outwards.
float Volume(const Mesh& mesh) {
    const auto corner = [&](std::size_t i) { return mesh.vertices()[mesh.indices()[i]].position; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
        // This is the signed volume of the tetrahedron between the origin and one triangle. Over a
        // closed solid the parts outside it cancel, wherever it stands; a face turned inwards
        // counts with the wrong sign and spoils the sum.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST(ModelBaker, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow from geometry. Mirroring the unit box in x and z makes 4 copies, and
    // repeating them twice makes 8. The four-sided cone has a base of area 2 and height 3, so 2 *
    // 3 / 3 = 2. The balls are an octahedron and an icosahedron of radius 1. The prism is an L of
    // area 3, 2 deep. The loop is 16 long with a box every 2, hence 8.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3], "at": [5, 5, 5]})", 6},
        {R"({"box": 1, "at": [3, 1, 0], "mirror": "xz", "repeat": {"count": 2, "step": [0, 2, 0]}})", 8},
        {R"({"cylinder": [1, 3], "topRadius": 0, "sides": 4, "at": [1, 1, 1]})", 2},
        {R"({"ball": 2, "detail": 0})", 4.f / 3},
        {R"({"ball": 2, "at": [1, 2, 3]})", 2.536f},
        {R"({"prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "at": [1, 1, 1]})", 6},
        {R"({"loop": [{"piece": "Square"}], "every": 2, "box": 1})", 8}};
    for (const auto& [model, volume] : cases) EXPECT_NEAR(Volume(*Bake(model)), volume, 1e-2) << model;
}

TEST(ModelBaker, TheOuterPaletteWinsAndUnseenFacesAreDropped) {
    // Post paints itself red under the name "paint", and the including model redefines that name
    // as blue. Seen from one direction only, the box keeps one of its six faces: two triangles, or
    // 6 indices instead of 36.
    const auto mesh = Bake(R"({"model": "Post", "palette": {"paint": "#0000ff"}, "seenFrom": [[0, 0, -1]]})");
    EXPECT_EQ(mesh->indices().size(), 6U);
    EXPECT_EQ(mesh->vertices().front().color, (Color{0, 0, 1, 1}));
}

TEST(ModelBaker, MistakesAreNamed) {
    // Each model has a single mistake, and the message has to quote the culprit; "sides", for
    // instance, is a field that the cylinder above takes but a box does not.
    const std::pair<const char*, const char*> cases[] = {{R"({"box": 1, "sides": 4})", "unknown field \"sides\""},
                                                         {R"({"box": 1, "color": "mauve"})", "no colour \"mauve\""},
                                                         {R"({"model": "Ouroboros"})", "includes itself"}};
    for (const auto& [model, message] : cases) {
        EXPECT_THAT([text = model] { Bake(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Packer
