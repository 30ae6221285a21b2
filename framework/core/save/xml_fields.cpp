#include "framework/core/save/xml_fields.h"

#include <sstream>

#include <pugixml.hpp>

#include "framework/core/log/log.h"
#include "framework/core/save/serialize_helper.h"
#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "platform/base/values/json_fields.h"

namespace Torvik {
namespace {

constexpr const char* kItem = "Item";
constexpr const char* kNil = "nil";

/// What reading and writing have in common.
class XmlFields : public Fields {
public:
    explicit XmlFields(pugi::xml_node root) : m_Current(root) {}

protected:
    void Leave() override { m_Current = m_Current.parent(); }

    void VisitFloats(std::span<float> values) override {
        if (BeginList(values.size()) != values.size()) Fail();
        for (std::size_t i = 0; i < values.size(); ++i) {
            EnterItem(i);
            Visit(values[i]);
            Leave();
        }
    }

    using Fields::VisitValue;
    void VisitValue(Color& color) override {
        Vector4 channels(color.r, color.g, color.b, color.a);
        Visit(channels);
        color = {channels.r, channels.g, channels.b, channels.a};
    }

    [[noreturn]] void Fail() const { throw DataError("Unexpected content in " + m_Current.path()); }

    pugi::xml_node m_Current;
};

class XmlWriter final : public XmlFields {
public:
    using XmlFields::XmlFields;

private:
    bool EnterField(std::string_view name) override {
        m_Current = m_Current.append_child(std::string(name).c_str());
        return true;
    }
    void EnterItem(std::size_t /*index*/) override { EnterField(kItem); }
    std::size_t BeginList(std::size_t size) override { return size; }
    bool IsPresent(bool hasValue) override {
        if (!hasValue) m_Current.append_attribute(kNil) = true;
        return hasValue;
    }

    using XmlFields::VisitValue;
    void VisitValue(bool& value) override { Put(value ? "true" : "false"); }
    void VisitValue(int& value) override { Put(std::to_string(value)); }
    void VisitValue(std::int64_t& value) override { Put(std::to_string(value)); }
    void VisitValue(float& value) override { Put(Text::FromNumber(value)); }
    void VisitValue(double& value) override { Put(Text::FromNumber(value)); }
    void VisitValue(std::string& value) override { Put(value); }
    void VisitEnum(int& value, EnumMembers members) override { Put(EnumName(members, value)); }

    void Put(const std::string& text) { m_Current.text() = text.c_str(); }
};

class XmlReader final : public XmlFields {
public:
    using XmlFields::XmlFields;

private:
    bool EnterField(std::string_view name) override {
        const pugi::xml_node field = m_Current.child(std::string(name).c_str());
        if (field) m_Current = field;
        return !field.empty();
    }
    void EnterItem(std::size_t index) override {
        m_Current = index == 0 ? m_Current.child(kItem) : m_JustLeft.next_sibling(kItem);
    }
    void Leave() override {
        m_JustLeft = m_Current;
        XmlFields::Leave();
    }
    std::size_t BeginList(std::size_t /*size*/) override {
        const auto items = m_Current.children(kItem);
        return static_cast<std::size_t>(std::distance(items.begin(), items.end()));
    }
    bool IsPresent(bool /*hasValue*/) override { return !m_Current.attribute(kNil).as_bool(); }

    using XmlFields::VisitValue;
    void VisitValue(bool& value) override { Take(value, Text::ParseBool(text())); }
    void VisitValue(int& value) override { Take(value, Text::ParseInt(text())); }
    void VisitValue(std::int64_t& value) override { Take(value, Text::ParseInt64(text())); }
    void VisitValue(float& value) override { Take(value, Text::ParseFloat(text())); }
    void VisitValue(double& value) override { Take(value, Text::ParseDouble(text())); }
    void VisitValue(std::string& value) override { value = text(); }
    void VisitEnum(int& value, EnumMembers members) override {
        const std::optional<int> named = ParseEnum(members, text());
        Take(value, named ? named : Text::ParseInt(text()));
    }

    [[nodiscard]] std::string_view text() const { return m_Current.text().get(); }

    template <class T>
    void Take(T& value, std::optional<T> parsed) const {
        if (!parsed) Fail();
        value = *parsed;
    }

    pugi::xml_node m_JustLeft;
};

}  // namespace

std::string ToXmlText(DescribedRef object) {
    pugi::xml_document document;
    XmlWriter(document.append_child("Data")).Visit(object);
    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

void FromXmlText(std::string_view text, DescribedRef object) {
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) throw DataError(parsed.description());
    XmlReader(document.document_element()).Visit(object);
}

// The XML forms report every failure as a warning, the file's own and the content's alike.

bool SerializeHelper::SerializeXML(std::string_view path, DescribedRef obj) {
    if (path.empty()) {
        Log::w("SerializeXML Without Valid Path.");
        return false;
    }
    if (!obj) {
        Log::w("SerializeXML obj is Null.");
        return false;
    }
    try {
        ReplaceFile(path, ToXmlText(obj));
        return true;
    } catch (const std::exception& error) {
        Log::w("SerializeXML Failed:{0}: {1}", path, error.what());
        return false;
    }
}

bool SerializeHelper::Detail::ReadXmlFile(std::string_view path, DescribedRef into) {
    if (path.empty()) {
        Log::w("DeserializeXML Without Valid Path.");
        return false;
    }
    try {
        const std::optional<std::string> text = ReadFile(path);
        if (!text) throw FileError("There is no such file");
        FromXmlText(*text, into);
        return true;
    } catch (const std::exception& error) {
        Log::w("DeserializeXML Failed:{0}: {1}", path, error.what());
        return false;
    }
}

}  // namespace Torvik
