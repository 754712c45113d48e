/*
 * Sets up the storage, ship and typed input that the survey tests start from. SurveyStorage has to
 * exist before code that reads or writes records, since its constructor points the documents
 * folder at a temporary directory. The reference texts reach a controller through typeInto(),
 * which sets an input's text and number together.
 */
#include "survey_test_support.h"

#include "core/number_text.h"
#include "core/paths.h"
#include "data/box/box_database.h"
#include "data/storage.h"

namespace orrin::test {

// Boxes still open from earlier work are closed before the folder changes. The first error is
// kept, and registerStorage() runs only once the database has opened.
SurveyStorage::SurveyStorage() {
    closeAllRecordBoxes();
    setDocumentsDir(dir_.path());
    error_ = initRecordDatabase();
    if (error_.isEmpty()) error_ = registerStorage();
}

// The body runs before dir_ is destroyed, so the boxes are closed by the time QTemporaryDir
// removes the folder.
SurveyStorage::~SurveyStorage() { closeAllRecordBoxes(); }

Ship referenceShip() {
    Ship s;
    s.id = 1703202510153012;
    s.title = QStringLiteral("Orrin Star");
    s.lightShip = 4500.0;
    s.lbp = 100.0;
    s.fromAFTorMiddle = QStringLiteral("From AFT");
    s.dFMarkValue = 2.0;
    s.dFMarkSelect = QStringLiteral("Behind FP");
    s.dMMarkValue = 0.0;
    s.dMMarkSelect = QStringLiteral("Exact on MP");
    s.dAMarkValue = 3.0;
    s.dAMarkSelect = QStringLiteral("Front of AP");
    s.urlFile = QStringLiteral("NONE");
    s.created = QStringLiteral("07-03-2025");
    return s;
}

const std::vector<std::pair<const char *, const char *>> &referenceSurveyTexts() {
    static const std::vector<std::pair<const char *, const char *>> texts = {
        {"fwdLeft", "5"},        {"fwdRight", "5.02"},   {"midLeft", "5.50"},    {"midRight", "5.52"},
        {"aftLeft", "6.00"},     {"aftRight", "6.04"},   {"densityOfWater", "1.015"},
        {"fuelOil", "100"},      {"lubOil", "5"},        {"dieselOil", "20"},    {"ballast", "1500"},
        {"freshOfWater", "150"}, {"draft1", "5.5"},      {"draft3", "5.6"},      {"displ1", "9000"},
        {"displ3", "9180"},      {"tpc1", "18.0"},       {"tpc3", "18.2"},       {"lcf1", "48.5"},
        {"lcf3", "48.4"},        {"mtcOne1", "6.0"},     {"mtcOne3", "6.1"},     {"mtcOne4", "200"},
        {"mtcOne6", "202"},      {"mtcTwo1", "5.0"},     {"mtcTwo3", "5.1"},     {"mtcTwo4", "190"},
        {"mtcTwo6", "192"},
    };
    return texts;
}

void typeInto(SurveyInput &input, const QString &text) {
    input.text.setTextFromUser(text);
    // Empty text counts as 0, while text that does not parse keeps the previous number.
    input.value.set(text.isEmpty() ? 0.0 : parseNumber(text).value_or(input.value.get()));
}

void typeReferenceSurvey(SurveyControllerBase &controller) {
    for (const auto &[name, text] : referenceSurveyTexts())
        if (SurveyInput *in = controller.input(QString::fromLatin1(name))) typeInto(*in, QString::fromLatin1(text));
}

}  // namespace orrin::test
