#pragma once
// Start-up wiring of the draft survey's ship and port pages: the home
// tile's page "DraftSurveyShipListScreen" is built as the real ship list,
// and the ship forms' "Hydrostatic.xlsx" buttons download the template and
// pick the ship's workbook.
namespace orrin {

void registerDraftSurveyPages();

}  // namespace orrin
