#pragma once

namespace tw::exchange {

class EcrSession;

// Saves all data to the destination folder (exchangeView.Edit5) as six dBase files, optionally
// in the OEM code page (exchangeView.CheckBox26). The files are prepared beside the data set
// and put in place only when all six are complete, so an interrupted or failed save leaves the
// folder's old data set whole. True when saved.
bool WriteDir(EcrSession& session);

// Loads all data from the source folder (exchangeView.Edit4): all six working files come from
// the folder, or none does. True when loaded.
bool ReadDir(EcrSession& session);

} // namespace tw::exchange
