#pragma once

#include <QString>

namespace tw::store {

// Where the data now shown came from.
enum class DataOrigin
{
    None = 0,
    Ecr = 1,    // read from the register
    Folder = 2, // loaded from a data set folder
    New = 3,    // new data
};

// The caption shown beside the data; empty for None.
QString originCaption(DataOrigin origin);

struct DataOrigins
{
    DataOrigin GoodsOrigin = DataOrigin::None;
    DataOrigin DeptOrigin = DataOrigin::None;
    DataOrigin ParamOrigin = DataOrigin::None; // parameters, taxes, messages, cashiers, factory settings

    bool operator==(const DataOrigins&) const = default;
};

// The article constraint for a register with artQnt articles, and its message.
QString articleConstraint(int artQnt);
QString articleConstraintMessage(int artQnt, bool forFolderLoad = false);

} // namespace tw::store
