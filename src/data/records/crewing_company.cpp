/*
 * Stores, reads back, checks and prints a CrewingCompany through one field table, and also builds
 * its JSON text by hand. The adapter's methods and toString() follow kCrewingCompanyFields, while
 * toJson() lists its members itself. A change to the record's fields therefore touches two places
 * here: the table and the member() calls.
 */
#include "data/records/crewing_company.h"

#include "data/records/record_fields.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orrin {

namespace {
using fields::field;

// Twelve entries, 0 to 11, as kFieldCount says. The names here are the C++ ones, such as
// "countryName"; the JSON keys differ in places ("country_name") and are not taken from this
// table.
constexpr auto kCrewingCompanyFields =
    std::tuple{field<CrewingCompany>(0, "id", &CrewingCompany::id),
               field<CrewingCompany>(1, "title", &CrewingCompany::title),
               field<CrewingCompany>(2, "logo", &CrewingCompany::logo),
               field<CrewingCompany>(3, "country", &CrewingCompany::country),
               field<CrewingCompany>(4, "countryName", &CrewingCompany::countryName),
               field<CrewingCompany>(5, "email", &CrewingCompany::email),
               field<CrewingCompany>(6, "body", &CrewingCompany::body),
               field<CrewingCompany>(7, "contactDetails", &CrewingCompany::contactDetails),
               field<CrewingCompany>(8, "linkToMap", &CrewingCompany::linkToMap),
               field<CrewingCompany>(9, "created", &CrewingCompany::created),
               field<CrewingCompany>(10, "updated", &CrewingCompany::updated),
               field<CrewingCompany>(11, "active", &CrewingCompany::active)};
}  // namespace

void CrewingCompanyAdapter::writeRecord(RecordWriter &writer, const CrewingCompany &record) const {
    fields::writeAll(writer, record, kCrewingCompanyFields);
}

CrewingCompany CrewingCompanyAdapter::readRecord(RecordReader &reader) const {
    return fields::readAll<CrewingCompany>(reader, kCrewingCompanyFields);
}

bool CrewingCompanyAdapter::check(RecordReader &reader) const {
    return fields::checkAll<CrewingCompany>(reader, kCrewingCompanyFields);
}

QString CrewingCompany::toString() const { return fields::textForm("CrewingCompany", *this, kCrewingCompanyFields); }

namespace {
// Lets Qt do the quoting and escaping, so quotes, backslashes and control characters in `s` cannot
// break the object that toJson() puts together. The result includes its own double quotes; an
// empty string gives just the two quotes.
QByteArray jsonText(const QString &s) {
    // A one-element array gives the escaped string between its brackets.
    QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    // Drops the first and last byte. For the text AB the array is ["AB"], 6 bytes, and mid(1, 4)
    // leaves "AB" with its quotes. This relies on the Compact format, which puts no white space or
    // line break around the brackets.
    return a.mid(1, a.size() - 2);
}
}  // namespace

// Written member by member to keep the documented order; a QJsonObject would sort its keys.
QByteArray CrewingCompany::toJson() const {
    QByteArray out = "{";
    // Appends one pair to `out`. Both arguments go in as they are: `name` must need no escaping,
    // and `value` must already be valid JSON, which is why texts pass through jsonText() first.
    auto member = [&](const char *name, const QByteArray &value) {
        // Only the opening brace is there before the first pair, so size 1 means no comma; every
        // later call finds more and adds one.
        if (out.size() > 1) out += ',';
        out += '"';
        out += name;
        out += "\":";
        out += value;
    };
    // Integers are written as decimal digits without quotes, keeping all digits of a 64-bit value.
    member("id", QByteArray::number(id));
    member("title", jsonText(title));
    member("logo", jsonText(logo));
    member("country", QByteArray::number(country));
    member("country_name", jsonText(countryName));
    member("email", jsonText(email));
    member("body", jsonText(body));
    member("contact_details", jsonText(contactDetails));
    member("link_to_map", jsonText(linkToMap));
    member("created", jsonText(created.isoText()));
    member("updated", jsonText(updated.isoText()));
    // A bare JSON literal, not a quoted string.
    member("active", active ? "true" : "false");
    out += '}';
    return out;
}

}  // namespace orrin
