#include "unzip/entry_record.h"

namespace unzip {

const std::string& EntryRecord::Text(Column c) const {
    switch (c) {
        case Column::Name:
            return pszName;
        case Column::Length:
            return pszLength;
        case Column::EAs:
            return pszEAs;
        case Column::ACLs:
            return pszACLs;
        case Column::Method:
            return pszMethod;
        case Column::Size:
            return pszSize;
        case Column::Ratio:
            return pszRatio;
        case Column::Date:
            return pszDate;
        case Column::Time:
            return pszTime;
        case Column::CRC32:
            return pszCRC32;
        case Column::Folder:
            break;
    }
    return pszFolder;
}

}  // namespace unzip
