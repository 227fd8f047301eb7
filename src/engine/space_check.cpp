#include "engine/space_check.h"

#include <QLocale>

#include "platform/free_space.h"
#include "util/translation.h"

namespace engine {

std::string SpaceText(uint64_t bytes) {
    //: Units of a size in a box that says an extraction does not fit.
    static const char* const kUnits[] = {
        QT_TRANSLATE_NOOP("engine::Space", "kB"), QT_TRANSLATE_NOOP("engine::Space", "MB"),
        QT_TRANSLATE_NOOP("engine::Space", "GB"), QT_TRANSLATE_NOOP("engine::Space", "TB"),
        QT_TRANSLATE_NOOP("engine::Space", "PB")};
    if (bytes < 1000)
        //: A size below a kilobyte; %1 is the number of bytes.
        return util::Fill(QCoreApplication::translate("engine::Space", "%1 bytes"),
                          {std::to_string(bytes)});
    double value = static_cast<double>(bytes) / 1000;
    size_t unit = 0;
    // 999.95 would show as "1000.0": the next unit reads better.
    while (value >= 999.95 && unit + 1 < std::size(kUnits)) {
        value /= 1000;
        ++unit;
    }
    const QString number = QLocale().toString(value, 'f', 1);
    return number.toStdString() + " " +
           QCoreApplication::translate("engine::Space", kUnits[unit]).toStdString();
}

std::optional<std::string> SpaceRefusal(uint64_t bytes, const std::string& destination) {
    if (bytes == 0) return std::nullopt;
    const std::optional<platform::FreeSpace> space = platform::FreeSpaceOf(destination);
    if (!space || bytes <= space->freeBytes) return std::nullopt;
    //: A box's text when an extraction would not fit: nothing was written. %1 is the
    //: folder, %2 the size of what would be extracted, %3 the free space, %4 the root folder
    //: of that file system, as in "needs 12.3 GB, 4.1 GB free on /home".
    return util::Fill(
        QCoreApplication::translate(
            "engine::Space", "\nNot extracted into\n\"%1\":\n it needs %2, %3 free on %4.\n "),
        {destination, SpaceText(bytes), SpaceText(space->freeBytes), space->mountPoint});
}

}  // namespace engine
