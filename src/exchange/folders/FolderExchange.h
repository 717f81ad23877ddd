#pragma once

#include <QString>

namespace tw::exchange {

class EcrSession;

// Saves all data to the folder as six dBase files, optionally in the OEM code page. The files
// are prepared apart from the data set and put in place as one step (see StagedDataSet.h), so
// an interrupted or failed save leaves the folder's old data set whole; how they were put in
// place goes into the line trace. True when saved.
bool saveToFolder(EcrSession& session, const QString& folder, bool oem);

// Loads all data from the folder: all six working files come from the folder, or none does.
// Nothing is written into the folder, unless a save killed there is to be finished first.
// Files that spreadsheets and other dBase programs wrote in their own layout are converted
// into ours, every value checked (store/DataSetIntake.h); one that does not fit refuses the
// load, naming the file, the record and the field. True when loaded.
bool loadFolder(EcrSession& session, const QString& folder);

} // namespace tw::exchange
