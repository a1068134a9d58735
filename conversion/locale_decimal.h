#pragma once

#include <string_view>

namespace conversion {

// The decimal separator of the user's locale, decided from the locale's name alone, as Qt's own
// locale data decides it for the window (QLocale::system()): the window and the Qt-free command
// line take the same numbers whatever locales the C library has generated.
//
// A name is read as the C library and Qt write it, "language[_territory][.codeset][@modifier]"
// ('-' between the parts is taken too, a four-letter script part is passed over), in any letter
// case. The separator is ',' for the languages whose numbers Qt writes with a decimal comma, save
// in the territories that write a point (de_CH), and the other way round (en_DK); '.' for every
// other name, "C", "POSIX" and the empty one included.
char decimalSeparatorOfLocale(std::string_view name);

// The locale that numbers follow: LC_ALL, else LC_NUMERIC, else LANG, an empty variable counting
// as unset (null for an unset one); Qt reads the environment in this order.
char decimalSeparatorOfEnvironment(const char *lcAll, const char *lcNumeric, const char *lang);

// decimalSeparatorOfEnvironment for this process's environment.
char userDecimalSeparator();

} // namespace conversion
