#include "settings/settings_io.h"

#include "platform/settings_store.h"
#include "platform/system_profile.h"
#include "settings/settings_text.h"

namespace {

const QString kAppState = QStringLiteral("AppState");
const QString kToolBar = QStringLiteral("ToolBar");
const QString kStatusBar = QStringLiteral("StatusBar");
const QString kCalculator = QStringLiteral("Calculator");
const QString kSciCalc = QStringLiteral("SciCalc");
const QString kLayout = QStringLiteral("layout");

class Reader
{
public:
    explicit Reader(SettingsStore &store)
        : m_store(store)
    { }

    bool integer(const QString &section, const char *key, qint16 &field, qint16 defaultValue)
    {
        const std::optional<qint16> value = IntegerFromText(m_store.read(
            kSettingsApplication, section, QString::fromLatin1(key), IntegerText(defaultValue)));
        if (value)
            field = *value;
        return value.has_value();
    }

    bool boolean(const QString &section, const char *key, bool &field, bool defaultValue)
    {
        const std::optional<bool> value = BooleanFromText(m_store.read(
            kSettingsApplication, section, QString::fromLatin1(key), BooleanText(defaultValue)));
        if (value)
            field = *value;
        return value.has_value();
    }

    void text(const QString &section, const char *key, QString &field, const QString &defaultValue)
    {
        field = m_store.read(kSettingsApplication, section, QString::fromLatin1(key), defaultValue);
    }

private:
    SettingsStore &m_store;
};

} // namespace

bool ReadSettings(SettingsStore &store, AppSettings &s)
{
    const AppSettings d = AppSettings::Defaults();
    Reader r(store);
    if (!r.integer(kAppState, "Top", s.intTop, d.intTop)
        || !r.integer(kAppState, "Left", s.intLeft, d.intLeft)
        || !r.integer(kToolBar, "Position", s.intTBPosition, d.intTBPosition)
        || !r.boolean(kToolBar, "Visible", s.blnTBVisible, d.blnTBVisible)
        || !r.boolean(kToolBar, "ToolTips", s.blnToolTips, d.blnToolTips)
        || !r.boolean(kStatusBar, "Visible", s.blnSBVisible, d.blnSBVisible)
        || !r.boolean(kStatusBar, "Date", s.blnSBDate, d.blnSBDate)
        || !r.boolean(kStatusBar, "Time", s.blnSBTime, d.blnSBTime)
        || !r.boolean(kCalculator, "Use Windows Calculator", s.blnUseWinCalc, d.blnUseWinCalc)
        || !r.integer(kCalculator, "Calculator Style", s.intCalcStyle, d.intCalcStyle))
        return false;
    r.text(kCalculator, "User Application Path", s.strAppPath, d.strAppPath);
    return true;
}

bool WriteSettings(SettingsStore &store, const AppSettings &s)
{
    const auto put = [&store](const QString &section, const char *key, const QString &text) {
        store.write(kSettingsApplication, section, QString::fromLatin1(key), text);
    };
    put(kAppState, "Top", IntegerText(s.intTop));
    put(kAppState, "Left", IntegerText(s.intLeft));
    put(kToolBar, "Visible", BooleanText(s.blnTBVisible));
    put(kToolBar, "Position", IntegerText(s.intTBPosition));
    put(kToolBar, "ToolTips", BooleanText(s.blnToolTips));
    put(kStatusBar, "Visible", BooleanText(s.blnSBVisible));
    put(kStatusBar, "Date", BooleanText(s.blnSBDate));
    put(kStatusBar, "Time", BooleanText(s.blnSBTime));
    put(kCalculator, "Use Windows Calculator", BooleanText(s.blnUseWinCalc));
    put(kCalculator, "Calculator Style", IntegerText(s.intCalcStyle));
    put(kCalculator, "User Application Path", s.strAppPath);
    return store.sync();
}

void RememberCalculatorLayout(SystemProfile &profile, AppSettings &s)
{
    // The entry is read into room for one digit.
    const QString found = profile.GetProfileString(kSciCalc, kLayout, QStringLiteral("1")).left(1);
    s.intOrigLayout = found == u"0" ? 0 : 1;
    if (s.intCalcStyle != *s.intOrigLayout)
        WriteCalculatorLayout(profile, s.intCalcStyle);
}

void WriteCalculatorLayout(SystemProfile &profile, qint16 layout)
{
    profile.WriteProfileString(kSciCalc, kLayout, IntegerText(layout));
}

void RestoreCalculatorLayout(SystemProfile &profile, const AppSettings &s)
{
    if (s.intOrigLayout)
        WriteCalculatorLayout(profile, *s.intOrigLayout);
}
