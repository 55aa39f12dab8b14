/*
 * Turns a locale element into a LocaleBlock in one forward pass over the XML. directText drives
 * each level: it gathers text and hands every child to a callback, which must leave the reader at
 * that child's end. readLocaleBlock sends children to the reader for their name, and readTerms
 * runs the same loop again for its terms. Bad XML at any depth stops all the levels above, and the
 * block may then be partly filled.
 */
#include "locale_block.h"

#include "node_compiler.h"
#include "xml_reader.h"

namespace quillmere::styles {
namespace {

// The character data directly inside the element `xml` is in, read up to its end; each child
// element goes to `onChild`, which reads it whole. Whitespace alone beside child elements is
// indentation, not text. Nothing when the XML is bad.
template <typename OnChild>
std::optional<QString> directText(XmlReader& xml, OnChild onChild)
{
    QString text;
    bool children = false;
    for (;;) {
        const XmlReader::Token token = xml.next();
        if (token == XmlReader::Characters) {
            // Whitespace is dropped only once a child has been seen, so a term that is a single
            // space keeps its text.
            if (!xml.isWhitespace() || !children)
                text += xml.text();
        } else if (token == XmlReader::StartElement) {
            children = true;
            // The child's own end must be consumed by `onChild`; otherwise it would be taken below
            // for the end of this element.
            if (!onChild())
                return std::nullopt;
        } else if (token == XmlReader::EndElement) {
            return text;
        } else {
            return std::nullopt;
        }
    }
}

bool readTerm(XmlReader& xml, LocaleBlock& block, int section)
{
    // The attributes are taken before directText moves the reader on to the content.
    const Attributes attributes = xml.takeAttributes();
    LocaleBlock::Entry entry{attributes.value(u"name"), {}, section};
    TermForm& t = entry.term;
    t.form = attributes.value(u"form");
    if (t.form.isEmpty())
        t.form = QStringLiteral("long");
    t.genderForm = attributes.value(u"gender-form");
    t.term.gender = attributes.value(u"gender");
    t.term.match = attributes.value(u"match");
    // A term is its text, or a singular and a plural; the first of each counts.
    std::optional<QString> single, multiple;
    const std::optional<QString> text = directText(xml, [&] {
        std::optional<QString>* slot = xml.name() == u"single"     ? &single
                                       : xml.name() == u"multiple" ? &multiple
                                                                   : nullptr;
        // An unknown child, or a second single or multiple, is skipped whole.
        if (!slot || *slot)
            return xml.skipElement();
        *slot = directText(xml, [&] { return xml.skipElement(); });
        return slot->has_value();
    });
    if (!text)
        return false;
    // With either child present the direct text is ignored. A lone single serves as the plural
    // too, but a lone multiple leaves the singular empty.
    if (single || multiple) {
        t.term.single = single.value_or(QString());
        t.term.multiple = multiple ? *multiple : t.term.single;
    } else {
        t.term.single = t.term.multiple = *text;
    }
    block.terms.push_back(std::move(entry));
    return true;
}

bool readTerms(XmlReader& xml, LocaleBlock& block, int section)
{
    return directText(xml,
                      [&] {
                          return xml.name() == u"term" ? readTerm(xml, block, section)
                                                       : xml.skipElement();
                      })
        .has_value();
}

// A date format is a few elements: compiled from a small tree, as a style's are not.
bool readDate(XmlReader& xml, LocaleBlock& block)
{
    XmlElement date;
    if (!readElement(xml, date))
        return false;
    const QString form = date.attribute(u"form");
    // A date of another form has been read to its end by now and is simply dropped.
    if (form == u"text" || form == u"numeric") {
        NodeCompiler compiler;
        (form == u"text" ? block.dateText : block.dateNumeric) = compiler.compile(date);
    }
    return true;
}

// An absent or empty option stays unset, so that overlay keeps the value beneath it. Any value
// other than "true" sets it to false.
void readStyleOptions(const Attributes& attributes, LocaleBlock& block)
{
    const QString piq = attributes.value(u"punctuation-in-quote");
    if (!piq.isEmpty())
        block.punctuationInQuote = piq == u"true";
    const QString limit = attributes.value(u"limit-day-ordinals-to-day-1");
    if (!limit.isEmpty())
        block.limitDayOrdinalsToDay1 = limit == u"true";
}

}  // namespace

bool readLocaleBlock(XmlReader& xml, LocaleBlock& block)
{
    block.language = xml.takeAttributes().value(u"xml:lang");
    int sections = 0;
    return directText(xml,
                      [&] {
                          const QString name = xml.name();
                          // The count gives each terms element its own number, by which
                          // Locale::overlay clears inherited ordinals once for each.
                          if (name == u"terms")
                              return readTerms(xml, block, sections++);
                          if (name == u"date")
                              return readDate(xml, block);
                          // Only the attributes are used here; skipElement below still has to read
                          // the element to its end.
                          if (name == u"style-options")
                              readStyleOptions(xml.takeAttributes(), block);
                          return xml.skipElement();
                      })
        .has_value();
}

}  // namespace quillmere::styles
