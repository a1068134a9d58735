#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

// A text of the catalogue (a group, type or unit name) as the user reads it: its translation
// when one is loaded, the English text otherwise.
inline QString catalogueText(std::string_view english)
{
    return QCoreApplication::translate("Catalogue", std::string(english).c_str());
}
