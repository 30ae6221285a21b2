/*
 * Bakes a model's JSON tree into one indexed mesh. Baker::AddPart reads the style a part inherits
 * and changes, lists the copies that it stands in, and for each copy adds the included model, the
 * inner parts and the part's own shape, already in the model's space. Style is handed down by
 * value, so siblings don't affect each other. The loop is different: the Baker keeps it, so the
 * part that defines one must come before the parts that follow it with "every" or "sweep". Keys
 * notes each key that is asked for, and what is left over at the end is an error.
 */
#include "tools/packer/model_baker.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/packer/model/shapes.h"

namespace Packer {
namespace {

using namespace Platform;
using Shapes::Pose;
using FindSource = std::function<Json(std::string_view)>;

// Counts nested parts and included models together, which turns an endless include into an error.
constexpr int kDeepestNesting = 32;

/// The keys of one part. It knows which were asked for, so that a misspelt one is an error.
class Keys {
public:
    explicit Keys(const Json& json) : m_Json(json) {
        if (!json.is_object()) throw DataError("a part of a model must be an object, not " + json.dump());
    }

    // Marks the key as known even when it is absent.
    const Json* Find(const char* key) {
        m_Asked.insert(key);
        return m_Json.contains(key) ? &m_Json[key] : nullptr;
    }

    // Returns `value` unchanged if the key is absent. An error gets the key put in front, so that
    // its author can find it.
    template <class T>
    T Get(const char* key, T value = {}) {
        try {
            if (const Json* json = Find(key)) JsonReader(*json, UnknownFields::Refuse).Visit(value);
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}: {}", key, error.what()));
        }
        return value;
    }

    // To be called after all reading. A key that only some parts ask for is refused elsewhere:
    // "bevel" without "box" is an error, and so is a second shape in one part.
    void RefuseUnknown() const {
        for (const auto& item : m_Json.items()) {
            if (!m_Asked.contains(item.key())) throw DataError(fmt::format("unknown field \"{}\"", item.key()));
        }
    }

private:
    // Not a copy: the JSON must outlive this object.
    const Json& m_Json;
    // A part may have a name, though nothing here reads it.
    std::set<std::string> m_Asked{"name"};
};

/// Light that is baked into the colours around it.
struct Lamp {
    void Describe(Fields& fields) { fields("at", at)("reach", reach)("color", color); }

    // In the part's own space until AddPart moves it into the model's.
    Vector3 at{0};
    // The distance at which the light has faded to nothing. It isn't scaled along with the part.
    float reach = 1;
    Color color;
};

// Copy i stands i steps away, turned i times. The default of one copy leaves the part where it is.
struct Repeat {
    void Describe(Fields& fields) { fields("count", count)("step", step)("turn", turn); }

    int count = 1;
    Vector3 step{0};
    Vector3 turn{0};
};

// Places copies at random but repeatably in a box of size `area` around the part. By default that
// is one copy that isn't moved, turned or scaled.
struct Scatter {
    void Describe(Fields& fields) { fields("count", count)("area", area)("turn", turn)("vary", vary)("seed", seed); }

    int count = 1;
    Vector3 area{0};
    Vector3 turn{0};
    float vary = 0;
    int seed = 0;
};

/// What a part hands down to the parts inside it.
struct Style {
    Matrix4 transform{1};
    std::map<std::string, Color> palette;
    Color color;
    // Empty means that the shape has the one colour from bottom to top.
    std::optional<Color> topColor;
    float shade = 1;
    float glow = 0;
    float vary = 0;
    std::vector<Lamp> lamps;
    // Directions in the model's space. When there are any, AddShape drops the faces that none of
    // them sees; an empty list keeps every face.
    std::vector<Vector3> seenFrom;
    int depth = 0;
};

// Leaves alpha as it is.
Color Scaled(Color color, float factor) {
    return color * Color{factor, factor, factor, 1};
}

Color ReadColor(const Json& json, const Style& style) {
    // A string without a leading # names a palette entry. Everything else is read as a colour.
    if (json.is_string() && !json.get<std::string>().starts_with('#')) {
        const auto found = style.palette.find(json.get<std::string>());
        if (found == style.palette.end()) throw DataError(fmt::format("the palette has no colour {}", json.dump()));
        return found->second;
    }
    Color color;
    JsonReader(json, UnknownFields::Refuse).Visit(color);
    return color;
}

Matrix4 ReadPlacement(Keys& keys) {
    return Compose(keys.Get<Vector3>("at"), FromEuler(keys.Get<Vector3>("turn")), keys.Get("scale", Vector3(1)));
}

Style ReadStyle(Keys& keys, Style style) {
    if (++style.depth > kDeepestNesting) throw DataError("a model includes itself");
    // Comes before the colours, which may name its entries. An entry may itself name one that is
    // already in the palette.
    if (const Json* palette = keys.Find("palette")) {
        // The outer palette wins, which is how one model comes in several colours.
        for (const auto& [name, color] : palette->items()) style.palette.emplace(name, ReadColor(color, style));
    }
    if (const Json* color = keys.Find("color")) {
        style.color = ReadColor(*color, style);
        // A part with a new colour doesn't keep the gradient it inherits. Its own "topColor" is
        // therefore read afterwards.
        style.topColor.reset();
    }
    if (const Json* color = keys.Find("topColor")) style.topColor = ReadColor(*color, style);
    // Shades multiply on the way down, 0.5 inside 0.8 giving 0.4, while glow and vary replace the
    // inherited value.
    style.shade *= keys.Get("shade", 1.f);
    style.glow = keys.Get("glow", style.glow);
    style.vary = keys.Get("vary", style.vary);
    if (keys.Find("seenFrom")) {
        style.seenFrom = keys.Get<std::vector<Vector3>>("seenFrom");
        // The transform is still that of the parent here, so the directions are given in the
        // parent's space. The 0 keeps its position out of them.
        for (Vector3& direction : style.seenFrom) direction = style.transform * Vector4(direction, 0);
    }
    return style;
}

/// Every transform of `a` combined with every one of `b`.
std::vector<Matrix4> Product(const std::vector<Matrix4>& a, const std::vector<Matrix4>& b) {
    std::vector<Matrix4> product;
    for (const Matrix4& outer : a) {
        for (const Matrix4& inner : b) product.push_back(outer * inner);
    }
    return product;
}

std::vector<Matrix4> Mirrors(const std::string& axes) {
    // Starts with the part itself, and each axis doubles the list: "x" gives two copies and "xz"
    // four.
    std::vector<Matrix4> copies{Matrix4(1)};
    for (const char axis : axes) {
        if (axis < 'x' || axis > 'z') throw DataError("mirror: expected axes such as \"x\" or \"xz\"");
        Matrix4 flip(1);
        flip[axis - 'x'][axis - 'x'] = -1;
        copies = Product(copies, {Matrix4(1), flip});
    }
    return copies;
}

std::vector<Matrix4> Copies(const Repeat& repeat) {
    std::vector<Matrix4> copies;
    for (int i = 0; i < repeat.count; ++i) {
        const auto times = static_cast<float>(i);
        copies.push_back(Compose(repeat.step * times, FromEuler(repeat.turn * times), Vector3(1)));
    }
    return copies;
}

// The copies spread along x in equal columns, each shifted by up to 0.35 of a column from its
// middle. With a count of 4, the first lies between -0.925 and -0.575 in a column that runs from
// -1 to -0.5.
std::vector<Matrix4> Copies(const Scatter& scatter) {
    std::vector<Matrix4> copies;
    for (int i = 0; i < scatter.count; ++i) {
        // `what` tells the draws for one copy apart, so that place, turn and size vary
        // independently.
        const auto draw = [&](int what) { return Shapes::Noise(scatter.seed, {i, what, 0}); };
        // One to a column, so that they never clump.
        const float column = (2 * static_cast<float>(i) + 1 + 0.7f * draw(0)) / static_cast<float>(scatter.count) - 1;
        copies.push_back(Compose(scatter.area / 2.f * Vector3(column, draw(1), draw(2)),
                                 FromEuler(scatter.turn * Vector3(draw(3), draw(4), draw(5))),
                                 Vector3(1 + scatter.vary * draw(6))));
    }
    return copies;
}

std::vector<Matrix4> Copies(const std::vector<Pose>& poses) {
    std::vector<Matrix4> copies;
    for (const Pose& pose : poses) copies.push_back(Compose(pose.position, pose.rotation, Vector3(1)));
    return copies;
}

class Baker {
public:
    explicit Baker(const FindSource& findSource) : m_FindSource(findSource) {}

    void AddPart(const Json& json, const Style& outer) {
        Keys keys(json);
        const Style shared = ReadStyle(keys, outer);
        // Read before ReadCopies, so that a part can follow the loop that it defines itself. The
        // loop then stays until another part sets a new one.
        if (const Json* pieces = keys.Find("loop")) m_Loop = ReadLoop(*pieces);
        for (const Matrix4& placement : ReadCopies(keys)) {
            // A fresh style for each copy, or the lamps of one copy would pile up in the next.
            Style style = shared;
            style.transform = outer.transform * placement;
            for (Lamp lamp : keys.Get<std::vector<Lamp>>("lamps")) {
                lamp.at = style.transform * Vector4(lamp.at, 1);
                style.lamps.push_back(lamp);
            }
            AddContent(keys, style);
        }
        // Has to wait until the content has been read, as that asks for the keys of the shape.
        keys.RefuseUnknown();
    }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    /// Where the copies of a part stand in its parent.
    std::vector<Matrix4> ReadCopies(Keys& keys) const {
        // The order says what acts on what. Scatter is innermost and follows the part's own turn
        // and scale, repeat steps along the parent's axes, and mirror reflects all the rest.
        // Mirror "x" with 3 repeats and 4 scattered makes 24 copies.
        std::vector<Matrix4> copies = Mirrors(keys.Get<std::string>("mirror"));
        // Absent or 0 means that the part doesn't follow the loop.
        if (const auto spacing = keys.Get<float>("every"); spacing > 0) {
            copies = Product(copies, Copies(Shapes::Resample(m_Loop, spacing)));
        }
        copies = Product(copies, Copies(keys.Get<Repeat>("repeat")));
        copies = Product(copies, {ReadPlacement(keys)});
        return Product(copies, Copies(keys.Get<Scatter>("scatter")));
    }

    /// The waypoints of track pieces, one piece after the other.
    std::vector<Pose> ReadLoop(const Json& pieces) const {
        std::vector<Pose> loop;
        for (const Json& piece : pieces) {
            Keys keys(piece);
            const Matrix4 placement = ReadPlacement(keys);
            // A piece without children adds no waypoints.
            for (const Json& waypoint : m_FindSource(keys.Get<std::string>("piece")).value("children", Json::array())) {
                Keys own(waypoint);
                loop.push_back({placement * Vector4(own.Get<Vector3>("position"), 1),
                                glm::quat_cast(placement) * FromEuler(own.Get<Vector3>("rotation"))});
            }
            keys.RefuseUnknown();
        }
        return loop;
    }

    // A part may have an included model, inner parts and a shape all at once.
    void AddContent(Keys& keys, const Style& style) {
        if (const auto name = keys.Get<std::string>("model"); !name.empty()) AddIncluded(name, style);
        if (const Json* parts = keys.Find("parts")) {
            for (const Json& part : *parts) AddPart(part, style);
        }
        AddShape(ReadShape(keys), style);
    }

    void AddIncluded(const std::string& name, const Style& style) {
        try {
            AddPart(m_FindSource(name), style);
        } catch (const DataError& error) {
            // Each level adds its name, so the message shows the path through the included models.
            throw DataError(fmt::format("{}: {}", name, error.what()));
        }
    }

    // The first key found decides the shape. A part that only groups others has none and gets an
    // empty list.
    Shapes::Triangles ReadShape(Keys& keys) const {
        if (keys.Find("box")) {
            return Shapes::Box(keys.Get<Vector3>("box"), keys.Get<float>("bevel"), keys.Get("taper", Vector2(1)));
        }
        if (keys.Find("cylinder")) {
            const auto size = keys.Get<Vector2>("cylinder");
            // Without "topRadius" the cylinder is as wide at the top as at the bottom.
            return Shapes::Cylinder(size.x, keys.Get("topRadius", size.x), size.y, keys.Get("sides", 8));
        }
        if (keys.Find("ball")) {
            return Shapes::Ball(keys.Get<Vector3>("ball"), keys.Get("detail", 1), keys.Get<float>("rough"),
                                keys.Get<int>("seed"));
        }
        if (keys.Find("prism")) return Shapes::Prism(keys.Get<std::vector<Vector2>>("prism"), keys.Get<float>("depth"));
        if (keys.Find("rock")) {
            return Shapes::Rock(keys.Get<Vector2>("rock"), keys.Get("columns", 1), keys.Get("rows", 1),
                                keys.Get<float>("rough"), keys.Get<int>("seed"));
        }
        if (keys.Find("sweep")) return Shapes::Sweep(m_Loop, keys.Get<Vector2>("sweep"), keys.Get<Vector2>("offset"));
        return {};
    }

    void AddShape(const Shapes::Triangles& shape, const Style& style) {
        // Measured before the part is placed, so that the gradient turns with it.
        float bottom = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
        for (const Shapes::Triangle& triangle : shape) {
            bottom = std::min({bottom, triangle[0].y, triangle[1].y, triangle[2].y});
            top = std::max({top, triangle[0].y, triangle[1].y, triangle[2].y});
        }
        // Mirroring an odd number of axes reverses the winding, which would turn the faces
        // inwards. Swapping two corners sets that right; two mirrored axes cancel out.
        const bool mirrored = glm::determinant(style.transform) < 0;
        for (Shapes::Triangle local : shape) {
            if (mirrored) std::swap(local[1], local[2]);
            Shapes::Triangle placed;
            for (std::size_t i = 0; i < 3; ++i) placed[i] = style.transform * Vector4(local[i], 1);
            const Vector3 normal = Shapes::Normal(placed);
            const auto sees = [normal](Vector3 direction) { return glm::dot(direction, normal) > 1e-3f; };
            // A face seen exactly edge-on counts as unseen.
            if (!style.seenFrom.empty() && std::ranges::none_of(style.seenFrom, sees)) continue;

            // One draw for the whole face, from the sum of its corners, so its corners keep the
            // same shade. A `vary` of 0.1 gives between 0.9 and 1.1 times the part's shade.
            const float shade = style.shade * (1 + style.vary * Shapes::Noise(0, placed[0] + placed[1] + placed[2]));
            for (std::size_t i = 0; i < 3; ++i) {
                // A flat shape has no height to divide by and takes the bottom colour.
                const float height = top > bottom ? (local[i].y - bottom) / (top - bottom) : 0;
                const Color color = Scaled(Lerp(style.color, style.topColor.value_or(style.color), height), shade);
                AddVertex({placed[i], normal, Lit(color, placed[i], style.lamps), style.glow});
            }
        }
    }

    // Starts from full light, to which each lamp adds with the square of its nearness. A white
    // lamp at half its reach adds 0.25, so a channel of 0.6 becomes 0.75. Results stop at 1, and
    // alpha stays as it is.
    static Color Lit(Color color, Vector3 position, const std::vector<Lamp>& lamps) {
        Vector3 light(1);
        for (const Lamp& lamp : lamps) {
            const float near = std::max(0.f, 1 - glm::distance(position, lamp.at) / lamp.reach);
            light += Vector3(lamp.color.r, lamp.color.g, lamp.color.b) * near * near;
        }
        const Vector3 lit = glm::min(Vector3(color.r, color.g, color.b) * light, 1.f);
        return {lit.r, lit.g, lit.b, color.a};
    }

    /// The two halves of a flat face follow each other, so a look back over the last few vertices finds most twins.
    void AddVertex(const MeshVertex& vertex) {
        constexpr std::size_t kLookBack = 12;
        // Stops at the first vertex while there are fewer than twelve.
        std::size_t index = vertices.size() - std::min(vertices.size(), kLookBack);
        for (; index < vertices.size(); ++index) {
            const MeshVertex& other = vertices[index];
            // Only the normals may differ slightly, since each half of a face computes its own and
            // rounding can set them apart.
            if (other.position == vertex.position && other.color == vertex.color && other.glow == vertex.glow &&
                glm::dot(other.normal, vertex.normal) > 0.9999f) {
                break;
            }
        }
        // Without a twin, `index` equals the old size, which is the new vertex's place.
        if (index == vertices.size()) vertices.push_back(vertex);
        indices.push_back(static_cast<std::uint32_t>(index));
    }

    // The function must outlive the Baker.
    const FindSource& m_FindSource;
    std::vector<Pose> m_Loop;
};

}  // namespace

// Begins with a default style, so the model's own space is that of the mesh. The baker is spent
// once its vertices and indices are moved out.
std::shared_ptr<Mesh> BakeModel(const Json& model, const FindSource& findSource) {
    Baker baker(findSource);
    baker.AddPart(model, {});
    return std::make_shared<Mesh>(std::move(baker.vertices), std::move(baker.indices));
}

}  // namespace Packer
