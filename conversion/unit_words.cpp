/*
 * Holds the vocabulary of the query reader: which words name which unit, which words may stand
 * between two units, and how a typed word is brought to the spelling the table uses. A word goes
 * through foldWord first; query.cpp then drops a point at its end, joins words with single blanks
 * and looks the phrase up with unitWordsNamed, which compares bytes and does no folding itself.
 * unitWords gives the same entries in written order for the search for near misses. Two smaller
 * tables, keyed by the exact English unit name, supply singular names and explanatory notes. The
 * tables are constants, and the one thing made at run time is a sorted copy, on first use.
 */
#include "conversion/unit_words.h"

#include "conversion/translatable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace conversion {

namespace {

// The catalogue's own names in both numbers, the common symbols and abbreviations, British
// spellings, then the other languages. The catalogue's "Ounces" are the ones its factors give
// (troy ounces), whatever a reader takes an ounce to be, and its "Pints" the dry pint; a word
// that names another ounce or pint outright ("avoirdupois ounce", "US liquid pint") names a unit
// the catalogue has not. "t" and the bare "degrees" stand for two units each.
constexpr UnitWord kUnitWords[] = {
    // clang-format off
    {"millimeters", "Millimeters"}, {"millimeter", "Millimeters"}, {"millimetres", "Millimeters"},
    {"millimetre", "Millimeters"}, {"mm", "Millimeters"},
    {"centimeters", "Centimeters"}, {"centimeter", "Centimeters"}, {"centimetres", "Centimeters"},
    {"centimetre", "Centimeters"}, {"cm", "Centimeters"},
    {"meters", "Meters"}, {"meter", "Meters"}, {"metres", "Meters"}, {"metre", "Meters"},
    {"m", "Meters"},
    {"kilometers", "Kilometers"}, {"kilometer", "Kilometers"}, {"kilometres", "Kilometers"},
    {"kilometre", "Kilometers"}, {"km", "Kilometers"},
    {"inches", "Inches"}, {"inch", "Inches"}, {"in", "Inches"},
    {"feet", "Feet"}, {"foot", "Feet"}, {"ft", "Feet"},
    {"miles", "Miles"}, {"mile", "Miles"}, {"mi", "Miles"},
    {"yards", "Yards"}, {"yard", "Yards"}, {"yd", "Yards"}, {"yds", "Yards"},
    {"sq millimeters", "Sq. Millimeters"}, {"sq millimeter", "Sq. Millimeters"},
    {"sq millimetres", "Sq. Millimeters"}, {"sq millimetre", "Sq. Millimeters"},
    {"sq mm", "Sq. Millimeters"}, {"square millimeters", "Sq. Millimeters"},
    {"square millimeter", "Sq. Millimeters"}, {"square millimetres", "Sq. Millimeters"},
    {"square millimetre", "Sq. Millimeters"}, {"square mm", "Sq. Millimeters"},
    {"sqmm", "Sq. Millimeters"}, {"mm²", "Sq. Millimeters"}, {"mm2", "Sq. Millimeters"},
    {"mm^2", "Sq. Millimeters"},
    {"sq inches", "Sq. Inches"}, {"sq inch", "Sq. Inches"}, {"sq in", "Sq. Inches"},
    {"square inches", "Sq. Inches"}, {"square inch", "Sq. Inches"}, {"square in", "Sq. Inches"},
    {"sqin", "Sq. Inches"}, {"in²", "Sq. Inches"}, {"in2", "Sq. Inches"}, {"in^2", "Sq. Inches"},
    {"sq centimeters", "Sq. Centimeters"}, {"sq centimeter", "Sq. Centimeters"},
    {"sq centimetres", "Sq. Centimeters"}, {"sq centimetre", "Sq. Centimeters"},
    {"sq cm", "Sq. Centimeters"}, {"square centimeters", "Sq. Centimeters"},
    {"square centimeter", "Sq. Centimeters"}, {"square centimetres", "Sq. Centimeters"},
    {"square centimetre", "Sq. Centimeters"}, {"square cm", "Sq. Centimeters"},
    {"sqcm", "Sq. Centimeters"}, {"cm²", "Sq. Centimeters"}, {"cm2", "Sq. Centimeters"},
    {"cm^2", "Sq. Centimeters"},
    {"sq meters", "Sq. Meters"}, {"sq meter", "Sq. Meters"}, {"sq metres", "Sq. Meters"},
    {"sq metre", "Sq. Meters"}, {"sq m", "Sq. Meters"}, {"square meters", "Sq. Meters"},
    {"square meter", "Sq. Meters"}, {"square metres", "Sq. Meters"}, {"square metre", "Sq. Meters"},
    {"square m", "Sq. Meters"}, {"sqm", "Sq. Meters"}, {"m²", "Sq. Meters"}, {"m2", "Sq. Meters"},
    {"m^2", "Sq. Meters"},
    {"sq feet", "Sq. Feet"}, {"sq foot", "Sq. Feet"}, {"sq ft", "Sq. Feet"},
    {"square feet", "Sq. Feet"}, {"square foot", "Sq. Feet"}, {"square ft", "Sq. Feet"},
    {"sqft", "Sq. Feet"}, {"ft²", "Sq. Feet"}, {"ft2", "Sq. Feet"}, {"ft^2", "Sq. Feet"},
    {"sq miles", "Sq. Miles"}, {"sq mile", "Sq. Miles"}, {"sq mi", "Sq. Miles"},
    {"square miles", "Sq. Miles"}, {"square mile", "Sq. Miles"}, {"square mi", "Sq. Miles"},
    {"sqmi", "Sq. Miles"}, {"mi²", "Sq. Miles"}, {"mi2", "Sq. Miles"}, {"mi^2", "Sq. Miles"},
    {"sq kilometers", "Sq. Kilometers"}, {"sq kilometer", "Sq. Kilometers"},
    {"sq kilometres", "Sq. Kilometers"}, {"sq kilometre", "Sq. Kilometers"},
    {"sq km", "Sq. Kilometers"}, {"square kilometers", "Sq. Kilometers"},
    {"square kilometer", "Sq. Kilometers"}, {"square kilometres", "Sq. Kilometers"},
    {"square kilometre", "Sq. Kilometers"}, {"square km", "Sq. Kilometers"},
    {"sqkm", "Sq. Kilometers"}, {"km²", "Sq. Kilometers"}, {"km2", "Sq. Kilometers"},
    {"km^2", "Sq. Kilometers"},
    {"cu centimeters", "Cu. Centimeters"}, {"cu centimeter", "Cu. Centimeters"},
    {"cu centimetres", "Cu. Centimeters"}, {"cu centimetre", "Cu. Centimeters"},
    {"cu cm", "Cu. Centimeters"}, {"cubic centimeters", "Cu. Centimeters"},
    {"cubic centimeter", "Cu. Centimeters"}, {"cubic centimetres", "Cu. Centimeters"},
    {"cubic centimetre", "Cu. Centimeters"}, {"cubic cm", "Cu. Centimeters"},
    {"cucm", "Cu. Centimeters"}, {"cm³", "Cu. Centimeters"}, {"cm3", "Cu. Centimeters"},
    {"cm^3", "Cu. Centimeters"}, {"cc", "Cu. Centimeters"}, {"ccm", "Cu. Centimeters"},
    {"cu inches", "Cu. Inches"}, {"cu inch", "Cu. Inches"}, {"cu in", "Cu. Inches"},
    {"cubic inches", "Cu. Inches"}, {"cubic inch", "Cu. Inches"}, {"cubic in", "Cu. Inches"},
    {"cuin", "Cu. Inches"}, {"in³", "Cu. Inches"}, {"in3", "Cu. Inches"}, {"in^3", "Cu. Inches"},
    {"cu feet", "Cu. Feet"}, {"cu foot", "Cu. Feet"}, {"cu ft", "Cu. Feet"},
    {"cubic feet", "Cu. Feet"}, {"cubic foot", "Cu. Feet"}, {"cubic ft", "Cu. Feet"},
    {"cuft", "Cu. Feet"}, {"ft³", "Cu. Feet"}, {"ft3", "Cu. Feet"}, {"ft^3", "Cu. Feet"},
    {"cu meters", "Cu. Meters"}, {"cu meter", "Cu. Meters"}, {"cu metres", "Cu. Meters"},
    {"cu metre", "Cu. Meters"}, {"cu m", "Cu. Meters"}, {"cubic meters", "Cu. Meters"},
    {"cubic meter", "Cu. Meters"}, {"cubic metres", "Cu. Meters"}, {"cubic metre", "Cu. Meters"},
    {"cubic m", "Cu. Meters"}, {"cum", "Cu. Meters"}, {"m³", "Cu. Meters"}, {"m3", "Cu. Meters"},
    {"m^3", "Cu. Meters"},
    {"pints", "Pints"}, {"pint", "Pints"}, {"pt", "Pints"}, {"pts", "Pints"},
    {"quarts", "Quarts"}, {"quart", "Quarts"}, {"qt", "Quarts"}, {"qts", "Quarts"},
    {"gallons", "Gallons"}, {"gallon", "Gallons"}, {"gal", "Gallons"}, {"gals", "Gallons"},
    {"liters", "Liters"}, {"liter", "Liters"}, {"litres", "Liters"}, {"litre", "Liters"},
    {"l", "Liters"}, {"lt", "Liters"}, {"ltr", "Liters"},
    {"milliliters", "Milliliters"}, {"milliliter", "Milliliters"}, {"millilitres", "Milliliters"},
    {"millilitre", "Milliliters"}, {"ml", "Milliliters"},
    {"grams", "Grams"}, {"gram", "Grams"}, {"grammes", "Grams"}, {"gramme", "Grams"},
    {"g", "Grams"},
    {"kilograms", "Kilograms"}, {"kilogram", "Kilograms"}, {"kilogrammes", "Kilograms"},
    {"kilogramme", "Kilograms"}, {"kg", "Kilograms"}, {"kgs", "Kilograms"}, {"kilo", "Kilograms"},
    {"kilos", "Kilograms"},
    {"ounces", "Ounces"}, {"ounce", "Ounces"}, {"oz", "Ounces"},
    {"pounds", "Pounds"}, {"pound", "Pounds"}, {"lb", "Pounds"}, {"lbs", "Pounds"},
    {"tons", "Tons"}, {"ton", "Tons"}, {"short tons", "Tons"}, {"short ton", "Tons"},
    {"us tons", "Tons"}, {"us ton", "Tons"},
    {"metric tons", "Metric Tons"}, {"metric ton", "Metric Tons"}, {"tonnes", "Metric Tons"},
    {"tonne", "Metric Tons"},
    // Short tons or metric tons: refused as ambiguous.
    {"t", "Tons"}, {"t", "Metric Tons"},
    {"centigrade", "Centigrade"}, {"celsius", "Centigrade"}, {"degrees centigrade", "Centigrade"},
    {"degree centigrade", "Centigrade"}, {"degrees celsius", "Centigrade"},
    {"degree celsius", "Centigrade"}, {"deg c", "Centigrade"}, {"degc", "Centigrade"},
    {"c", "Centigrade"}, {"°c", "Centigrade"}, {"℃", "Centigrade"},
    {"fahrenheit", "Fahrenheit"}, {"degrees fahrenheit", "Fahrenheit"},
    {"degree fahrenheit", "Fahrenheit"}, {"deg f", "Fahrenheit"}, {"degf", "Fahrenheit"},
    {"f", "Fahrenheit"}, {"°f", "Fahrenheit"}, {"℉", "Fahrenheit"},
    // Degrees of which scale: refused as ambiguous.
    {"degrees", "Centigrade"}, {"degrees", "Fahrenheit"}, {"degree", "Centigrade"},
    {"degree", "Fahrenheit"}, {"deg", "Centigrade"}, {"deg", "Fahrenheit"}, {"°", "Centigrade"},
    {"°", "Fahrenheit"},
    // More English: the scale after "degrees", the US measures by name, the troy ounce, and units
    // the catalogue has not, so that a query for them is told so.
    {"degrees c", "Centigrade"}, {"degree c", "Centigrade"}, {"degrees f", "Fahrenheit"},
    {"degree f", "Fahrenheit"}, {"us gal", "Gallons"}, {"us gals", "Gallons"},
    {"us gallon", "Gallons"}, {"us gallons", "Gallons"}, {"us liquid gallon", "Gallons"},
    {"us liquid gallons", "Gallons"}, {"us qt", "Quarts"}, {"us quart", "Quarts"},
    {"us quarts", "Quarts"}, {"us liquid quart", "Quarts"}, {"us liquid quarts", "Quarts"},
    {"dry pint", "Pints"}, {"dry pints", "Pints"}, {"dry pt", "Pints"}, {"us dry pint", "Pints"},
    {"us dry pints", "Pints"}, {"us dry pt", "Pints"}, {"troy ounce", "Ounces"},
    {"troy ounces", "Ounces"}, {"troy oz", "Ounces"}, {"ozt", "Ounces"}, {"oz t", "Ounces"},
    {"imperial gallon", "Imperial Gallons"}, {"imperial gallons", "Imperial Gallons"},
    {"imp gal", "Imperial Gallons"}, {"uk gallon", "Imperial Gallons"},
    {"uk gallons", "Imperial Gallons"}, {"imperial pint", "Imperial Pints"},
    {"imperial pints", "Imperial Pints"}, {"uk pint", "Imperial Pints"},
    {"uk pints", "Imperial Pints"}, {"us pint", "US Liquid Pints"}, {"us pints", "US Liquid Pints"},
    {"us liquid pint", "US Liquid Pints"}, {"us liquid pints", "US Liquid Pints"},
    {"liquid pint", "US Liquid Pints"}, {"liquid pints", "US Liquid Pints"},
    {"avoirdupois ounce", "Avoirdupois Ounces"}, {"avoirdupois ounces", "Avoirdupois Ounces"},
    {"long ton", "Long Tons"}, {"long tons", "Long Tons"}, {"imperial ton", "Long Tons"},
    {"imperial tons", "Long Tons"},
    // German.
    {"zentimeter", "Centimeters"}, {"zoll", "Inches"}, {"fuss", "Feet"}, {"meile", "Miles"},
    {"meilen", "Miles"}, {"quadratmillimeter", "Sq. Millimeters"},
    {"quadratzentimeter", "Sq. Centimeters"}, {"quadratmeter", "Sq. Meters"}, {"qm", "Sq. Meters"},
    {"quadratkilometer", "Sq. Kilometers"}, {"quadratzoll", "Sq. Inches"},
    {"quadratfuss", "Sq. Feet"}, {"quadratmeile", "Sq. Miles"}, {"quadratmeilen", "Sq. Miles"},
    {"kubikzentimeter", "Cu. Centimeters"}, {"kubikmeter", "Cu. Meters"},
    {"kubikzoll", "Cu. Inches"}, {"kubikfuss", "Cu. Feet"}, {"gallone", "Gallons"},
    {"gallonen", "Gallons"}, {"us-gallone", "Gallons"}, {"us-gallonen", "Gallons"},
    {"trockenpint", "Pints"}, {"gramm", "Grams"}, {"kilogramm", "Kilograms"}, {"unze", "Ounces"},
    {"unzen", "Ounces"}, {"feinunze", "Ounces"}, {"feinunzen", "Ounces"}, {"troyunze", "Ounces"},
    {"troyunzen", "Ounces"}, {"pfund", "Pounds"}, {"tonnen", "Metric Tons"},
    {"metrische tonne", "Metric Tons"}, {"metrische tonnen", "Metric Tons"},
    {"kurze tonne", "Tons"}, {"kurze tonnen", "Tons"}, {"us-tonne", "Tons"}, {"us-tonnen", "Tons"},
    {"amerikanische tonne", "Tons"}, {"amerikanische tonnen", "Tons"},
    {"grad celsius", "Centigrade"}, {"grad fahrenheit", "Fahrenheit"}, {"grad", "Centigrade"},
    {"grad", "Fahrenheit"},
    // French.
    {"pied", "Feet"}, {"pieds", "Feet"}, {"pouce", "Inches"}, {"pouces", "Inches"},
    {"mille", "Miles"}, {"milles", "Miles"}, {"metre carre", "Sq. Meters"},
    {"metres carres", "Sq. Meters"}, {"metre cube", "Cu. Meters"}, {"metres cubes", "Cu. Meters"},
    {"kilometre carre", "Sq. Kilometers"}, {"kilometres carres", "Sq. Kilometers"},
    {"centimetre carre", "Sq. Centimeters"}, {"centimetres carres", "Sq. Centimeters"},
    {"centimetre cube", "Cu. Centimeters"}, {"centimetres cubes", "Cu. Centimeters"},
    {"millimetre carre", "Sq. Millimeters"}, {"millimetres carres", "Sq. Millimeters"},
    {"pied carre", "Sq. Feet"}, {"pieds carres", "Sq. Feet"}, {"pied cube", "Cu. Feet"},
    {"pieds cubes", "Cu. Feet"}, {"pouce carre", "Sq. Inches"}, {"pouces carres", "Sq. Inches"},
    {"pouce cube", "Cu. Inches"}, {"pouces cubes", "Cu. Inches"}, {"mille carre", "Sq. Miles"},
    {"milles carres", "Sq. Miles"}, {"pinte", "Pints"}, {"pintes", "Pints"},
    {"pinte seche", "Pints"}, {"pintes seches", "Pints"}, {"gallon americain", "Gallons"},
    {"gallons americains", "Gallons"}, {"once", "Ounces"}, {"onces", "Ounces"},
    {"once troy", "Ounces"}, {"onces troy", "Ounces"}, {"livre", "Pounds"}, {"livres", "Pounds"},
    {"tonne metrique", "Metric Tons"}, {"tonnes metriques", "Metric Tons"},
    {"tonne courte", "Tons"}, {"tonnes courtes", "Tons"}, {"degre celsius", "Centigrade"},
    {"degres celsius", "Centigrade"}, {"degre fahrenheit", "Fahrenheit"},
    {"degres fahrenheit", "Fahrenheit"}, {"degre", "Centigrade"}, {"degre", "Fahrenheit"},
    {"degres", "Centigrade"}, {"degres", "Fahrenheit"},
    // Spanish.
    {"pie", "Feet"}, {"pies", "Feet"}, {"pulgada", "Inches"}, {"pulgadas", "Inches"},
    {"milla", "Miles"}, {"millas", "Miles"}, {"metro", "Meters"}, {"metros", "Meters"},
    {"kilometro", "Kilometers"}, {"kilometros", "Kilometers"}, {"centimetro", "Centimeters"},
    {"centimetros", "Centimeters"}, {"milimetro", "Millimeters"}, {"milimetros", "Millimeters"},
    {"yarda", "Yards"}, {"yardas", "Yards"}, {"metro cuadrado", "Sq. Meters"},
    {"metros cuadrados", "Sq. Meters"}, {"metro cubico", "Cu. Meters"},
    {"metros cubicos", "Cu. Meters"}, {"kilometro cuadrado", "Sq. Kilometers"},
    {"kilometros cuadrados", "Sq. Kilometers"}, {"centimetro cuadrado", "Sq. Centimeters"},
    {"centimetros cuadrados", "Sq. Centimeters"}, {"centimetro cubico", "Cu. Centimeters"},
    {"centimetros cubicos", "Cu. Centimeters"}, {"milimetro cuadrado", "Sq. Millimeters"},
    {"milimetros cuadrados", "Sq. Millimeters"}, {"pie cuadrado", "Sq. Feet"},
    {"pies cuadrados", "Sq. Feet"}, {"pie cubico", "Cu. Feet"}, {"pies cubicos", "Cu. Feet"},
    {"pulgada cuadrada", "Sq. Inches"}, {"pulgadas cuadradas", "Sq. Inches"},
    {"pulgada cubica", "Cu. Inches"}, {"pulgadas cubicas", "Cu. Inches"},
    {"milla cuadrada", "Sq. Miles"}, {"millas cuadradas", "Sq. Miles"}, {"litro", "Liters"},
    {"litros", "Liters"}, {"mililitro", "Milliliters"}, {"mililitros", "Milliliters"},
    {"galon", "Gallons"}, {"galones", "Gallons"}, {"galon estadounidense", "Gallons"},
    {"galones estadounidenses", "Gallons"}, {"cuarto de galon", "Quarts"},
    {"cuartos de galon", "Quarts"}, {"pinta", "Pints"}, {"pintas", "Pints"},
    {"pinta seca", "Pints"}, {"pintas secas", "Pints"}, {"gramo", "Grams"}, {"gramos", "Grams"},
    {"kilogramo", "Kilograms"}, {"kilogramos", "Kilograms"}, {"onza", "Ounces"},
    {"onzas", "Ounces"}, {"onza troy", "Ounces"}, {"onzas troy", "Ounces"}, {"libra", "Pounds"},
    {"libras", "Pounds"}, {"tonelada", "Metric Tons"}, {"toneladas", "Metric Tons"},
    {"tonelada metrica", "Metric Tons"}, {"toneladas metricas", "Metric Tons"},
    {"tonelada corta", "Tons"}, {"toneladas cortas", "Tons"}, {"centigrado", "Centigrade"},
    {"centigrados", "Centigrade"}, {"grado celsius", "Centigrade"},
    {"grados celsius", "Centigrade"}, {"grado centigrado", "Centigrade"},
    {"grados centigrados", "Centigrade"}, {"grado fahrenheit", "Fahrenheit"},
    {"grados fahrenheit", "Fahrenheit"}, {"grado", "Centigrade"}, {"grado", "Fahrenheit"},
    {"grados", "Centigrade"}, {"grados", "Fahrenheit"},
    // Russian: the cases a query puts a unit in ("10 футов в метры", "в метрах").
    {"фут", "Feet"}, {"фута", "Feet"}, {"футов", "Feet"}, {"футы", "Feet"}, {"футах", "Feet"},
    {"футам", "Feet"}, {"фт", "Feet"}, {"дюйм", "Inches"}, {"дюйма", "Inches"},
    {"дюймов", "Inches"}, {"дюймы", "Inches"}, {"дюймах", "Inches"}, {"дюймам", "Inches"},
    {"метр", "Meters"}, {"метра", "Meters"}, {"метров", "Meters"}, {"метры", "Meters"},
    {"метрах", "Meters"}, {"метрам", "Meters"}, {"м", "Meters"}, {"километр", "Kilometers"},
    {"километра", "Kilometers"}, {"километров", "Kilometers"}, {"километры", "Kilometers"},
    {"километрах", "Kilometers"}, {"километрам", "Kilometers"}, {"км", "Kilometers"},
    {"сантиметр", "Centimeters"}, {"сантиметра", "Centimeters"}, {"сантиметров", "Centimeters"},
    {"сантиметры", "Centimeters"}, {"сантиметрах", "Centimeters"}, {"сантиметрам", "Centimeters"},
    {"см", "Centimeters"}, {"миллиметр", "Millimeters"}, {"миллиметра", "Millimeters"},
    {"миллиметров", "Millimeters"}, {"миллиметры", "Millimeters"}, {"миллиметрах", "Millimeters"},
    {"миллиметрам", "Millimeters"}, {"мм", "Millimeters"}, {"ярд", "Yards"}, {"ярда", "Yards"},
    {"ярдов", "Yards"}, {"ярды", "Yards"}, {"ярдах", "Yards"}, {"ярдам", "Yards"},
    {"миля", "Miles"}, {"мили", "Miles"}, {"миль", "Miles"}, {"милю", "Miles"}, {"милях", "Miles"},
    {"милям", "Miles"}, {"квадратный метр", "Sq. Meters"}, {"квадратный метра", "Sq. Meters"},
    {"квадратный метров", "Sq. Meters"}, {"квадратный метры", "Sq. Meters"},
    {"квадратный метрах", "Sq. Meters"}, {"квадратный метрам", "Sq. Meters"},
    {"квадратного метр", "Sq. Meters"}, {"квадратного метра", "Sq. Meters"},
    {"квадратного метров", "Sq. Meters"}, {"квадратного метры", "Sq. Meters"},
    {"квадратного метрах", "Sq. Meters"}, {"квадратного метрам", "Sq. Meters"},
    {"квадратные метр", "Sq. Meters"}, {"квадратные метра", "Sq. Meters"},
    {"квадратные метров", "Sq. Meters"}, {"квадратные метры", "Sq. Meters"},
    {"квадратные метрах", "Sq. Meters"}, {"квадратные метрам", "Sq. Meters"},
    {"квадратных метр", "Sq. Meters"}, {"квадратных метра", "Sq. Meters"},
    {"квадратных метров", "Sq. Meters"}, {"квадратных метры", "Sq. Meters"},
    {"квадратных метрах", "Sq. Meters"}, {"квадратных метрам", "Sq. Meters"},
    {"кв метр", "Sq. Meters"}, {"кв метра", "Sq. Meters"}, {"кв метров", "Sq. Meters"},
    {"кв метры", "Sq. Meters"}, {"кв метрах", "Sq. Meters"}, {"кв метрам", "Sq. Meters"},
    {"кв м", "Sq. Meters"}, {"м²", "Sq. Meters"}, {"м2", "Sq. Meters"},
    {"кубический метр", "Cu. Meters"}, {"кубический метра", "Cu. Meters"},
    {"кубический метров", "Cu. Meters"}, {"кубический метры", "Cu. Meters"},
    {"кубический метрах", "Cu. Meters"}, {"кубический метрам", "Cu. Meters"},
    {"кубического метр", "Cu. Meters"}, {"кубического метра", "Cu. Meters"},
    {"кубического метров", "Cu. Meters"}, {"кубического метры", "Cu. Meters"},
    {"кубического метрах", "Cu. Meters"}, {"кубического метрам", "Cu. Meters"},
    {"кубические метр", "Cu. Meters"}, {"кубические метра", "Cu. Meters"},
    {"кубические метров", "Cu. Meters"}, {"кубические метры", "Cu. Meters"},
    {"кубические метрах", "Cu. Meters"}, {"кубические метрам", "Cu. Meters"},
    {"кубических метр", "Cu. Meters"}, {"кубических метра", "Cu. Meters"},
    {"кубических метров", "Cu. Meters"}, {"кубических метры", "Cu. Meters"},
    {"кубических метрах", "Cu. Meters"}, {"кубических метрам", "Cu. Meters"},
    {"куб метр", "Cu. Meters"}, {"куб метра", "Cu. Meters"}, {"куб метров", "Cu. Meters"},
    {"куб метры", "Cu. Meters"}, {"куб метрах", "Cu. Meters"}, {"куб метрам", "Cu. Meters"},
    {"куб м", "Cu. Meters"}, {"м³", "Cu. Meters"}, {"м3", "Cu. Meters"},
    {"квадратный километр", "Sq. Kilometers"}, {"квадратный километра", "Sq. Kilometers"},
    {"квадратный километров", "Sq. Kilometers"}, {"квадратный километры", "Sq. Kilometers"},
    {"квадратный километрах", "Sq. Kilometers"}, {"квадратный километрам", "Sq. Kilometers"},
    {"квадратного километр", "Sq. Kilometers"}, {"квадратного километра", "Sq. Kilometers"},
    {"квадратного километров", "Sq. Kilometers"}, {"квадратного километры", "Sq. Kilometers"},
    {"квадратного километрах", "Sq. Kilometers"}, {"квадратного километрам", "Sq. Kilometers"},
    {"квадратные километр", "Sq. Kilometers"}, {"квадратные километра", "Sq. Kilometers"},
    {"квадратные километров", "Sq. Kilometers"}, {"квадратные километры", "Sq. Kilometers"},
    {"квадратные километрах", "Sq. Kilometers"}, {"квадратные километрам", "Sq. Kilometers"},
    {"квадратных километр", "Sq. Kilometers"}, {"квадратных километра", "Sq. Kilometers"},
    {"квадратных километров", "Sq. Kilometers"}, {"квадратных километры", "Sq. Kilometers"},
    {"квадратных километрах", "Sq. Kilometers"}, {"квадратных километрам", "Sq. Kilometers"},
    {"кв километр", "Sq. Kilometers"}, {"кв километра", "Sq. Kilometers"},
    {"кв километров", "Sq. Kilometers"}, {"кв километры", "Sq. Kilometers"},
    {"кв километрах", "Sq. Kilometers"}, {"кв километрам", "Sq. Kilometers"},
    {"кв км", "Sq. Kilometers"}, {"км²", "Sq. Kilometers"}, {"км2", "Sq. Kilometers"},
    {"квадратный сантиметр", "Sq. Centimeters"}, {"квадратный сантиметра", "Sq. Centimeters"},
    {"квадратный сантиметров", "Sq. Centimeters"}, {"квадратный сантиметры", "Sq. Centimeters"},
    {"квадратный сантиметрах", "Sq. Centimeters"}, {"квадратный сантиметрам", "Sq. Centimeters"},
    {"квадратного сантиметр", "Sq. Centimeters"}, {"квадратного сантиметра", "Sq. Centimeters"},
    {"квадратного сантиметров", "Sq. Centimeters"}, {"квадратного сантиметры", "Sq. Centimeters"},
    {"квадратного сантиметрах", "Sq. Centimeters"}, {"квадратного сантиметрам", "Sq. Centimeters"},
    {"квадратные сантиметр", "Sq. Centimeters"}, {"квадратные сантиметра", "Sq. Centimeters"},
    {"квадратные сантиметров", "Sq. Centimeters"}, {"квадратные сантиметры", "Sq. Centimeters"},
    {"квадратные сантиметрах", "Sq. Centimeters"}, {"квадратные сантиметрам", "Sq. Centimeters"},
    {"квадратных сантиметр", "Sq. Centimeters"}, {"квадратных сантиметра", "Sq. Centimeters"},
    {"квадратных сантиметров", "Sq. Centimeters"}, {"квадратных сантиметры", "Sq. Centimeters"},
    {"квадратных сантиметрах", "Sq. Centimeters"}, {"квадратных сантиметрам", "Sq. Centimeters"},
    {"кв сантиметр", "Sq. Centimeters"}, {"кв сантиметра", "Sq. Centimeters"},
    {"кв сантиметров", "Sq. Centimeters"}, {"кв сантиметры", "Sq. Centimeters"},
    {"кв сантиметрах", "Sq. Centimeters"}, {"кв сантиметрам", "Sq. Centimeters"},
    {"кв см", "Sq. Centimeters"}, {"см²", "Sq. Centimeters"}, {"см2", "Sq. Centimeters"},
    {"кубический сантиметр", "Cu. Centimeters"}, {"кубический сантиметра", "Cu. Centimeters"},
    {"кубический сантиметров", "Cu. Centimeters"}, {"кубический сантиметры", "Cu. Centimeters"},
    {"кубический сантиметрах", "Cu. Centimeters"}, {"кубический сантиметрам", "Cu. Centimeters"},
    {"кубического сантиметр", "Cu. Centimeters"}, {"кубического сантиметра", "Cu. Centimeters"},
    {"кубического сантиметров", "Cu. Centimeters"}, {"кубического сантиметры", "Cu. Centimeters"},
    {"кубического сантиметрах", "Cu. Centimeters"}, {"кубического сантиметрам", "Cu. Centimeters"},
    {"кубические сантиметр", "Cu. Centimeters"}, {"кубические сантиметра", "Cu. Centimeters"},
    {"кубические сантиметров", "Cu. Centimeters"}, {"кубические сантиметры", "Cu. Centimeters"},
    {"кубические сантиметрах", "Cu. Centimeters"}, {"кубические сантиметрам", "Cu. Centimeters"},
    {"кубических сантиметр", "Cu. Centimeters"}, {"кубических сантиметра", "Cu. Centimeters"},
    {"кубических сантиметров", "Cu. Centimeters"}, {"кубических сантиметры", "Cu. Centimeters"},
    {"кубических сантиметрах", "Cu. Centimeters"}, {"кубических сантиметрам", "Cu. Centimeters"},
    {"куб сантиметр", "Cu. Centimeters"}, {"куб сантиметра", "Cu. Centimeters"},
    {"куб сантиметров", "Cu. Centimeters"}, {"куб сантиметры", "Cu. Centimeters"},
    {"куб сантиметрах", "Cu. Centimeters"}, {"куб сантиметрам", "Cu. Centimeters"},
    {"куб см", "Cu. Centimeters"}, {"см³", "Cu. Centimeters"}, {"см3", "Cu. Centimeters"},
    {"квадратный миллиметр", "Sq. Millimeters"}, {"квадратный миллиметра", "Sq. Millimeters"},
    {"квадратный миллиметров", "Sq. Millimeters"}, {"квадратный миллиметры", "Sq. Millimeters"},
    {"квадратный миллиметрах", "Sq. Millimeters"}, {"квадратный миллиметрам", "Sq. Millimeters"},
    {"квадратного миллиметр", "Sq. Millimeters"}, {"квадратного миллиметра", "Sq. Millimeters"},
    {"квадратного миллиметров", "Sq. Millimeters"}, {"квадратного миллиметры", "Sq. Millimeters"},
    {"квадратного миллиметрах", "Sq. Millimeters"}, {"квадратного миллиметрам", "Sq. Millimeters"},
    {"квадратные миллиметр", "Sq. Millimeters"}, {"квадратные миллиметра", "Sq. Millimeters"},
    {"квадратные миллиметров", "Sq. Millimeters"}, {"квадратные миллиметры", "Sq. Millimeters"},
    {"квадратные миллиметрах", "Sq. Millimeters"}, {"квадратные миллиметрам", "Sq. Millimeters"},
    {"квадратных миллиметр", "Sq. Millimeters"}, {"квадратных миллиметра", "Sq. Millimeters"},
    {"квадратных миллиметров", "Sq. Millimeters"}, {"квадратных миллиметры", "Sq. Millimeters"},
    {"квадратных миллиметрах", "Sq. Millimeters"}, {"квадратных миллиметрам", "Sq. Millimeters"},
    {"кв миллиметр", "Sq. Millimeters"}, {"кв миллиметра", "Sq. Millimeters"},
    {"кв миллиметров", "Sq. Millimeters"}, {"кв миллиметры", "Sq. Millimeters"},
    {"кв миллиметрах", "Sq. Millimeters"}, {"кв миллиметрам", "Sq. Millimeters"},
    {"кв мм", "Sq. Millimeters"}, {"мм²", "Sq. Millimeters"}, {"мм2", "Sq. Millimeters"},
    {"квадратный фут", "Sq. Feet"}, {"квадратный фута", "Sq. Feet"},
    {"квадратный футов", "Sq. Feet"}, {"квадратный футы", "Sq. Feet"},
    {"квадратный футах", "Sq. Feet"}, {"квадратный футам", "Sq. Feet"},
    {"квадратного фут", "Sq. Feet"}, {"квадратного фута", "Sq. Feet"},
    {"квадратного футов", "Sq. Feet"}, {"квадратного футы", "Sq. Feet"},
    {"квадратного футах", "Sq. Feet"}, {"квадратного футам", "Sq. Feet"},
    {"квадратные фут", "Sq. Feet"}, {"квадратные фута", "Sq. Feet"},
    {"квадратные футов", "Sq. Feet"}, {"квадратные футы", "Sq. Feet"},
    {"квадратные футах", "Sq. Feet"}, {"квадратные футам", "Sq. Feet"},
    {"квадратных фут", "Sq. Feet"}, {"квадратных фута", "Sq. Feet"},
    {"квадратных футов", "Sq. Feet"}, {"квадратных футы", "Sq. Feet"},
    {"квадратных футах", "Sq. Feet"}, {"квадратных футам", "Sq. Feet"}, {"кв фут", "Sq. Feet"},
    {"кв фута", "Sq. Feet"}, {"кв футов", "Sq. Feet"}, {"кв футы", "Sq. Feet"},
    {"кв футах", "Sq. Feet"}, {"кв футам", "Sq. Feet"}, {"кв фт", "Sq. Feet"}, {"фт²", "Sq. Feet"},
    {"фт2", "Sq. Feet"}, {"кубический фут", "Cu. Feet"}, {"кубический фута", "Cu. Feet"},
    {"кубический футов", "Cu. Feet"}, {"кубический футы", "Cu. Feet"},
    {"кубический футах", "Cu. Feet"}, {"кубический футам", "Cu. Feet"},
    {"кубического фут", "Cu. Feet"}, {"кубического фута", "Cu. Feet"},
    {"кубического футов", "Cu. Feet"}, {"кубического футы", "Cu. Feet"},
    {"кубического футах", "Cu. Feet"}, {"кубического футам", "Cu. Feet"},
    {"кубические фут", "Cu. Feet"}, {"кубические фута", "Cu. Feet"},
    {"кубические футов", "Cu. Feet"}, {"кубические футы", "Cu. Feet"},
    {"кубические футах", "Cu. Feet"}, {"кубические футам", "Cu. Feet"},
    {"кубических фут", "Cu. Feet"}, {"кубических фута", "Cu. Feet"},
    {"кубических футов", "Cu. Feet"}, {"кубических футы", "Cu. Feet"},
    {"кубических футах", "Cu. Feet"}, {"кубических футам", "Cu. Feet"}, {"куб фут", "Cu. Feet"},
    {"куб фута", "Cu. Feet"}, {"куб футов", "Cu. Feet"}, {"куб футы", "Cu. Feet"},
    {"куб футах", "Cu. Feet"}, {"куб футам", "Cu. Feet"}, {"куб фт", "Cu. Feet"},
    {"фт³", "Cu. Feet"}, {"фт3", "Cu. Feet"}, {"квадратный дюйм", "Sq. Inches"},
    {"квадратный дюйма", "Sq. Inches"}, {"квадратный дюймов", "Sq. Inches"},
    {"квадратный дюймы", "Sq. Inches"}, {"квадратный дюймах", "Sq. Inches"},
    {"квадратный дюймам", "Sq. Inches"}, {"квадратного дюйм", "Sq. Inches"},
    {"квадратного дюйма", "Sq. Inches"}, {"квадратного дюймов", "Sq. Inches"},
    {"квадратного дюймы", "Sq. Inches"}, {"квадратного дюймах", "Sq. Inches"},
    {"квадратного дюймам", "Sq. Inches"}, {"квадратные дюйм", "Sq. Inches"},
    {"квадратные дюйма", "Sq. Inches"}, {"квадратные дюймов", "Sq. Inches"},
    {"квадратные дюймы", "Sq. Inches"}, {"квадратные дюймах", "Sq. Inches"},
    {"квадратные дюймам", "Sq. Inches"}, {"квадратных дюйм", "Sq. Inches"},
    {"квадратных дюйма", "Sq. Inches"}, {"квадратных дюймов", "Sq. Inches"},
    {"квадратных дюймы", "Sq. Inches"}, {"квадратных дюймах", "Sq. Inches"},
    {"квадратных дюймам", "Sq. Inches"}, {"кв дюйм", "Sq. Inches"}, {"кв дюйма", "Sq. Inches"},
    {"кв дюймов", "Sq. Inches"}, {"кв дюймы", "Sq. Inches"}, {"кв дюймах", "Sq. Inches"},
    {"кв дюймам", "Sq. Inches"}, {"кубический дюйм", "Cu. Inches"},
    {"кубический дюйма", "Cu. Inches"}, {"кубический дюймов", "Cu. Inches"},
    {"кубический дюймы", "Cu. Inches"}, {"кубический дюймах", "Cu. Inches"},
    {"кубический дюймам", "Cu. Inches"}, {"кубического дюйм", "Cu. Inches"},
    {"кубического дюйма", "Cu. Inches"}, {"кубического дюймов", "Cu. Inches"},
    {"кубического дюймы", "Cu. Inches"}, {"кубического дюймах", "Cu. Inches"},
    {"кубического дюймам", "Cu. Inches"}, {"кубические дюйм", "Cu. Inches"},
    {"кубические дюйма", "Cu. Inches"}, {"кубические дюймов", "Cu. Inches"},
    {"кубические дюймы", "Cu. Inches"}, {"кубические дюймах", "Cu. Inches"},
    {"кубические дюймам", "Cu. Inches"}, {"кубических дюйм", "Cu. Inches"},
    {"кубических дюйма", "Cu. Inches"}, {"кубических дюймов", "Cu. Inches"},
    {"кубических дюймы", "Cu. Inches"}, {"кубических дюймах", "Cu. Inches"},
    {"кубических дюймам", "Cu. Inches"}, {"куб дюйм", "Cu. Inches"}, {"куб дюйма", "Cu. Inches"},
    {"куб дюймов", "Cu. Inches"}, {"куб дюймы", "Cu. Inches"}, {"куб дюймах", "Cu. Inches"},
    {"куб дюймам", "Cu. Inches"}, {"квадратная миля", "Sq. Miles"},
    {"квадратная мили", "Sq. Miles"}, {"квадратная миль", "Sq. Miles"},
    {"квадратная милю", "Sq. Miles"}, {"квадратная милях", "Sq. Miles"},
    {"квадратная милям", "Sq. Miles"}, {"квадратной миля", "Sq. Miles"},
    {"квадратной мили", "Sq. Miles"}, {"квадратной миль", "Sq. Miles"},
    {"квадратной милю", "Sq. Miles"}, {"квадратной милях", "Sq. Miles"},
    {"квадратной милям", "Sq. Miles"}, {"квадратную миля", "Sq. Miles"},
    {"квадратную мили", "Sq. Miles"}, {"квадратную миль", "Sq. Miles"},
    {"квадратную милю", "Sq. Miles"}, {"квадратную милях", "Sq. Miles"},
    {"квадратную милям", "Sq. Miles"}, {"квадратные миля", "Sq. Miles"},
    {"квадратные мили", "Sq. Miles"}, {"квадратные миль", "Sq. Miles"},
    {"квадратные милю", "Sq. Miles"}, {"квадратные милях", "Sq. Miles"},
    {"квадратные милям", "Sq. Miles"}, {"квадратных миля", "Sq. Miles"},
    {"квадратных мили", "Sq. Miles"}, {"квадратных миль", "Sq. Miles"},
    {"квадратных милю", "Sq. Miles"}, {"квадратных милях", "Sq. Miles"},
    {"квадратных милям", "Sq. Miles"}, {"кв миля", "Sq. Miles"}, {"кв мили", "Sq. Miles"},
    {"кв миль", "Sq. Miles"}, {"кв милю", "Sq. Miles"}, {"кв милях", "Sq. Miles"},
    {"кв милям", "Sq. Miles"}, {"литр", "Liters"}, {"литра", "Liters"}, {"литров", "Liters"},
    {"литры", "Liters"}, {"литрах", "Liters"}, {"литрам", "Liters"}, {"л", "Liters"},
    {"миллилитр", "Milliliters"}, {"миллилитра", "Milliliters"}, {"миллилитров", "Milliliters"},
    {"миллилитры", "Milliliters"}, {"миллилитрах", "Milliliters"}, {"миллилитрам", "Milliliters"},
    {"мл", "Milliliters"}, {"галлон", "Gallons"}, {"галлона", "Gallons"}, {"галлонов", "Gallons"},
    {"галлоны", "Gallons"}, {"галлонах", "Gallons"}, {"галлонам", "Gallons"}, {"кварта", "Quarts"},
    {"кварты", "Quarts"}, {"кварт", "Quarts"}, {"кварту", "Quarts"}, {"квартах", "Quarts"},
    {"пинта", "Pints"}, {"пинты", "Pints"}, {"пинт", "Pints"}, {"пинту", "Pints"},
    {"пинтах", "Pints"}, {"сухая пинта", "Pints"}, {"сухие пинты", "Pints"},
    {"сухих пинт", "Pints"}, {"сухой пинты", "Pints"}, {"грамм", "Grams"}, {"грамма", "Grams"},
    {"граммов", "Grams"}, {"граммы", "Grams"}, {"граммах", "Grams"}, {"граммам", "Grams"},
    {"г", "Grams"}, {"гр", "Grams"}, {"килограмм", "Kilograms"}, {"килограмма", "Kilograms"},
    {"килограммов", "Kilograms"}, {"килограммы", "Kilograms"}, {"килограммах", "Kilograms"},
    {"килограммам", "Kilograms"}, {"кг", "Kilograms"}, {"унция", "Ounces"}, {"унции", "Ounces"},
    {"унций", "Ounces"}, {"унцию", "Ounces"}, {"унциях", "Ounces"}, {"тройская унция", "Ounces"},
    {"тройские унции", "Ounces"}, {"тройских унций", "Ounces"}, {"тройской унции", "Ounces"},
    {"фунт", "Pounds"}, {"фунта", "Pounds"}, {"фунтов", "Pounds"}, {"фунты", "Pounds"},
    {"фунтах", "Pounds"}, {"фунтам", "Pounds"}, {"тонна", "Metric Tons"}, {"тонны", "Metric Tons"},
    {"тонн", "Metric Tons"}, {"тонну", "Metric Tons"}, {"тоннах", "Metric Tons"},
    {"метрическая тонна", "Metric Tons"}, {"метрические тонны", "Metric Tons"},
    {"метрических тонн", "Metric Tons"}, {"метрической тонны", "Metric Tons"},
    {"короткая тонна", "Tons"}, {"короткие тонны", "Tons"}, {"коротких тонн", "Tons"},
    {"короткой тонны", "Tons"}, {"короткую тонну", "Tons"}, {"цельсий", "Centigrade"},
    {"цельсия", "Centigrade"}, {"цельсию", "Centigrade"}, {"°с", "Centigrade"},
    {"градус цельсия", "Centigrade"}, {"градуса цельсия", "Centigrade"},
    {"градусов цельсия", "Centigrade"}, {"градусы цельсия", "Centigrade"},
    {"градусах цельсия", "Centigrade"}, {"фаренгейт", "Fahrenheit"}, {"фаренгейта", "Fahrenheit"},
    {"фаренгейту", "Fahrenheit"}, {"градус фаренгейта", "Fahrenheit"},
    {"градуса фаренгейта", "Fahrenheit"}, {"градусов фаренгейта", "Fahrenheit"},
    {"градусы фаренгейта", "Fahrenheit"}, {"градусах фаренгейта", "Fahrenheit"},
    {"градус", "Centigrade"}, {"градус", "Fahrenheit"}, {"градуса", "Centigrade"},
    {"градуса", "Fahrenheit"}, {"градусов", "Centigrade"}, {"градусов", "Fahrenheit"},
    {"градусы", "Centigrade"}, {"градусы", "Fahrenheit"}, {"градусах", "Centigrade"},
    {"градусах", "Fahrenheit"},
    // clang-format on
};

// The Latin-1 letters U+00C0 to U+00FF (UTF-8 0xC3 0x80 to 0xBF) in lower case and without
// their accents; empty for the two signs among them (multiplication and division), which stay.
constexpr std::array<std::string_view, 64> kLatinLetters = {
    // clang-format off
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y",
    // clang-format on
};

// The spelling of the degree sign that the table's words use, two bytes in UTF-8 (0xC2 0xB0).
// foldWord tests raw UTF-8 bytes and appends literals like this one, so the literals must be
// compiled as UTF-8 too, or folded words and table words would no longer agree.
constexpr std::string_view kDegree = "°";

// Pairs a unit's plural name with its singular. singularName searches these rows by the plural.
struct Singular
{
    // The key, spelled exactly as the unit names in kUnitWords, capitals and points included. It
    // carries no translation mark because it is only compared, never handed out.
    std::string_view unit;
    // The English singular that singularName returns. It is marked for translation because it is
    // text to show, and the mark leaves the literal itself unchanged.
    std::string_view one;
};

// Lists only units whose singular differs from the name in use. "Centigrade" and "Fahrenheit" have
// no row, and neither have units such as "Yards" or "Pounds"; singularName gives those back as
// they came. The order of the rows has no meaning as long as each unit appears once, since the
// search stops at the first match.
constexpr Singular kSingulars[] = {
    // clang-format off
    {"Sq. Millimeters", MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Millimeter")},
    {"Sq. Inches", MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Inch")},
    {"Sq. Centimeters", MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Centimeter")},
    {"Sq. Meters", MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Meter")},
    {"Sq. Feet", MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Foot")},
    {"Sq. Miles", MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Mile")},
    {"Sq. Kilometers", MENSURA_TRANSLATE_NOOP("Catalogue", "Sq. Kilometer")},
    {"Feet", MENSURA_TRANSLATE_NOOP("Catalogue", "Foot")},
    {"Meters", MENSURA_TRANSLATE_NOOP("Catalogue", "Meter")},
    {"Centimeters", MENSURA_TRANSLATE_NOOP("Catalogue", "Centimeter")},
    {"Inches", MENSURA_TRANSLATE_NOOP("Catalogue", "Inch")},
    {"Millimeters", MENSURA_TRANSLATE_NOOP("Catalogue", "Millimeter")},
    {"Miles", MENSURA_TRANSLATE_NOOP("Catalogue", "Mile")},
    {"Kilometers", MENSURA_TRANSLATE_NOOP("Catalogue", "Kilometer")},
    {"Grams", MENSURA_TRANSLATE_NOOP("Catalogue", "Gram")},
    {"Ounces", MENSURA_TRANSLATE_NOOP("Catalogue", "Ounce")},
    {"Kilograms", MENSURA_TRANSLATE_NOOP("Catalogue", "Kilogram")},
    {"Tons", MENSURA_TRANSLATE_NOOP("Catalogue", "Ton")},
    {"Metric Tons", MENSURA_TRANSLATE_NOOP("Catalogue", "Metric Ton")},
    {"Cu. Centimeters", MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Centimeter")},
    {"Cu. Inches", MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Inch")},
    {"Cu. Feet", MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Foot")},
    {"Cu. Meters", MENSURA_TRANSLATE_NOOP("Catalogue", "Cu. Meter")},
    {"Pints", MENSURA_TRANSLATE_NOOP("Catalogue", "Pint")},
    {"Liters", MENSURA_TRANSLATE_NOOP("Catalogue", "Liter")},
    {"Gallons", MENSURA_TRANSLATE_NOOP("Catalogue", "Gallon")},
    {"Quarts", MENSURA_TRANSLATE_NOOP("Catalogue", "Quart")},
    // clang-format on
};

// The catalogue's factors make these units other than the ones most readers take the names for:
// 31.1035 g to the ounce (the avoirdupois ounce is 28.35 g), the 0.5506-litre pint (the US
// liquid pint is 0.4732 l, the imperial one 0.5683 l), the 907.2-kilogram ton (the long ton is
// 1016 kg, the metric one 1000 kg). Quarts and gallons are the US liquid measures (0.9464 and
// 3.785 l), not the imperial ones (1.1365 and 4.546 l), which beside a dry pint needs saying too.
struct Note
{
    // The key, compared whole and with case: "Tons" here does not cover "Metric Tons" or "Long
    // Tons", which are units of their own.
    std::string_view unit;
    // A complete English sentence to show beside a result. Its figure is plain text and is not
    // computed from a conversion factor, so a changed factor does not change the note.
    std::string_view note;
};

// A unit without a row has no note, and unitNote then returns an empty view. Adding a note
// therefore takes one row here and no change in the code, provided the key matches the unit name
// exactly.
constexpr Note kNotes[] = {
    {"Ounces", MENSURA_TRANSLATE_NOOP("Catalogue", "Ounces are troy ounces of 31.1035 g")},
    {"Pints", MENSURA_TRANSLATE_NOOP("Catalogue", "Pints are US dry pints of 0.5506 l")},
    {"Tons", MENSURA_TRANSLATE_NOOP("Catalogue", "Tons are short tons of 907.2 kg")},
    {"Quarts", MENSURA_TRANSLATE_NOOP("Catalogue", "Quarts are US liquid quarts of 0.9464 l")},
    {"Gallons", MENSURA_TRANSLATE_NOOP("Catalogue", "Gallons are US gallons of 3.785 l")},
};

// Lowers the 26 ASCII capitals and nothing else, whatever the locale, so the same query folds to
// the same bytes on every machine. Letters outside ASCII take several bytes and are handled in
// foldWord. The function of the same name in query.cpp does not clash, as both are in unnamed
// namespaces.
constexpr char lower(char c)
{
    // The distance from 'A' carries over to 'a': 'F' is 5 past 'A', so it becomes 'a' + 5, which
    // is 'f'. The sum is an int, hence the cast back to char.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Gives the entries as written above, not sorted by word. The order matters to nearestUnits in
// query.cpp, which keeps it between units at the same distance, so moving rows can change which
// suggestions come first. An ambiguous word such as "t" appears once for each unit it names.
std::span<const UnitWord> unitWords()
{
    // The span points at a constant array with static storage, so callers may keep it, and the
    // views inside it, without copying.
    return kUnitWords;
}

// Finds every entry for one phrase. The match is byte for byte, so the caller must pass the folded
// form with single blanks between words: "sq ft" finds Sq. Feet, while "Sq. Ft." finds nothing.
// The span is empty for an unknown phrase, has one entry for most words, and has two for "t"
// (Tons, then Metric Tons). Several entries do not by themselves mean several units; unitsNamed in
// query.cpp drops repeats of the same unit before it counts.
std::span<const UnitWord> unitWordsNamed(std::string_view word)
{
    // The table sorted by word, equal words in table order, made once, for a binary search.
    static const std::vector<UnitWord> byWord = [] {
        // A copy is sorted because the table itself is constant and unitWords must keep its
        // written order. The entries are views, so the letters are not copied and still belong to
        // the string literals.
        std::vector<UnitWord> sorted(std::begin(kUnitWords), std::end(kUnitWords));
        // The sort must be stable: entries with equal words compare as equal, and a plain sort
        // could swap them. With it "degrees" keeps Centigrade before Fahrenheit, and the names
        // listed in an ambiguity refusal keep a fixed order.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const UnitWord &a, const UnitWord &b) { return a.word < b.word; });
        // The initialiser of a local static runs once, even when several threads arrive together;
        // later calls go straight to the search. As the vector is const and never changes
        // afterwards, spans handed out earlier stay valid.
        return sorted;
    }();
    // Searches with the same comparison the vector was sorted by, which equal_range requires;
    // changing one without the other would make lookups miss. The comparison reads the word alone,
    // so the empty unit in the key plays no part and the range holds all entries with that word.
    // For "t" it is two entries long.
    const auto [first, last] = std::equal_range(
        byWord.begin(), byWord.end(), UnitWord{word, {}},
        [](const UnitWord &a, const UnitWord &b) { return a.word < b.word; });
    // For an unknown word both ends are the same position, which makes an empty span rather than
    // an error. The span points into the static vector, not into a local.
    return {first, last};
}

// Brings one typed word to the spelling of the table: lower case, Latin-1 accents removed,
// variants of the degree sign and of ё made one. "Mètre" becomes "metre" and "FUß" becomes "fuss".
// A point at the end is kept; makeWord in query.cpp removes it afterwards. The result has at most
// `most` bytes, counted after folding. makeWord asks for one byte more than the longest unit word,
// so a result of that full length shows that the word is too long to name a unit.
std::string foldWord(std::string_view word, std::size_t most)
{
    // Built as bytes, not as characters: every size in this function, the limit included, counts
    // bytes, so a Cyrillic letter counts as two.
    std::string folded;
    // No replacement below is longer than the bytes it stands for ("ß" is two bytes and gives
    // "ss"; the capital sharp s is three and gives two), so the word's own size is enough room.
    // The minimum keeps a very long word from reserving more than the limit.
    folded.reserve(std::min(word.size(), most));
    // Reads a byte as unsigned. Where char is signed, a byte from 0x80 up would be negative, and
    // none of the comparisons with values such as 0xC3 would hold.
    const auto byte = [word](std::size_t at) {
        return static_cast<unsigned char>(word[at]);
    };
    // The position in the input, kept apart from the length of the output because the two can
    // drift: the capital sharp s moves this by three and the output by two.
    std::size_t at = 0;
    // Stops once the output has reached the limit, so the work is bounded by `most` and not by the
    // length of the word. A limit of 0 gives an empty result at once.
    while (at < word.size() && folded.size() < most) {
        // The first byte of a UTF-8 sequence tells which block of letters it can belong to, and
        // the byte after it picks the letter. That is enough for the Latin-1, degree and Cyrillic
        // cases; the capital sharp s needs a third.
        const unsigned char lead = byte(at);
        // Past the end this is 0, which lies in none of the ranges tested below. A word that
        // breaks off after a lead byte therefore matches no letter, and the lone byte is copied as
        // it is.
        const unsigned char next = at + 1 < word.size() ? byte(at + 1) : 0;
        // Used for the capital sharp s only, with the same 0 past the end, so its three-byte test
        // cannot match a sequence that is cut off.
        const unsigned char third = at + 2 < word.size() ? byte(at + 2) : 0;
        // ASCII comes first because it is the common case and one byte long. In valid UTF-8 a byte
        // below 0x80 is never part of a longer sequence, so it can be lowered by itself.
        if (lead < 0x80) {
            folded += lower(static_cast<char>(lead));
            ++at;
            // Skips the step of two at the end of the loop, which belongs to two-byte letters.
            // Without this, every other ASCII letter would be lost.
            continue;
        }
        // The order of the tests matters: the range check on the second byte must come before the
        // array is read, since it is what keeps the index within 0 to 63. An empty entry makes the
        // condition fail, so "×" and "÷" fall through to the last branch and are copied.
        if (lead == 0xC3 && next >= 0x80 && next <= 0xBF && !kLatinLetters[next - 0x80].empty()) {
            // The second byte less 0x80 is the index. "É" is 0xC3 0x89, so entry 9 gives "e"; "ß"
            // is 0xC3 0x9F, so entry 31 gives "ss". Capitals and small letters have their own
            // halves of the table, so no separate step to lower case is needed.
            folded += kLatinLetters[next - 0x80];
        } else if ((lead == 0xC2 && next == 0xBA) || (lead == 0xCB && next == 0x9A)) {
            // Writes the table's own sign, so an entry for each look-alike is not needed: "ºC"
            // folds to "°c" and finds Centigrade. The proper degree sign needs no branch, for the
            // last one copies it unchanged.
            folded += kDegree; // the ordinal sign "º" and the ring "˚" typed for "°"
        } else if (lead == 0xD0 && next >= 0x90 && next <= 0x9F) { // А to П
            // For this half of the alphabet the small letter has the same lead byte, so only the
            // second byte changes.
            folded += static_cast<char>(0xD0);
            // Adding 0x20 takes the second byte from 0x90..0x9F to 0xB0..0xBF. "М" is 0xD0 0x9C
            // and becomes 0xD0 0xBC, "м", which names Meters.
            folded += static_cast<char>(next + 0x20);
        } else if (lead == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р to Я
            // The small letters from р to я lie under the next lead byte, which is why the
            // capitals are split into two branches. Keeping 0xD0 here would give bytes of other
            // letters.
            folded += static_cast<char>(0xD1);
            // The second byte moves down from 0xA0..0xAF to 0x80..0x8F. "Ф" is 0xD0 0xA4 and
            // becomes 0xD1 0x84, "ф"; with "Т" folded likewise, "ФТ" becomes "фт" and finds Feet.
            folded += static_cast<char>(next - 0x20);
        } else if ((lead == 0xD0 && next == 0x81) || (lead == 0xD1 && next == 0x91)) { // Ё, ё
            // Russian text often writes е for ё, so both spellings are made one. Words added to
            // the table must be spelled with е, because a ё there could never be matched by a
            // folded word.
            folded += "е";
        } else if (lead == 0xE1 && next == 0xBA && third == 0x9E) { // the capital sharp s
            // Gives the same two letters as the small sharp s in the Latin table, so both forms of
            // the letter in "FUẞ" and "Fuß" lead to "fuss", the entry for Feet.
            folded += "ss";
            // This letter is three bytes long, so it advances by itself and goes round the shared
            // step of two. With only two, its last byte would be read as the start of another
            // character and end up in the output.
            at += 3;
            continue;
        } else {
            // Everything not folded is copied one byte at a time: small Cyrillic letters, "²",
            // "→", "℃" and also malformed input. Nothing is dropped or rejected here; a word the
            // table does not hold simply fails to match later.
            folded += static_cast<char>(lead);
            // One byte is enough even inside a longer sequence. The bytes that follow a lead byte
            // are 0x80 to 0xBF, and none of the branches above accepts such a byte as a lead, so
            // they come back here one by one and the character is copied whole.
            ++at;
            continue;
        }
        // Reached only by the two-byte branches: accented Latin letters, the degree look-alikes,
        // the Cyrillic capitals and ё. A new branch for a sequence of another length must advance
        // by itself and continue, as the sharp s does.
        at += 2;
    }
    // The loop checks the limit before a letter and a replacement adds two bytes, so the output
    // can end one byte over. With a limit of 3, "abß" grows from "ab" to "abss" and is cut to
    // "abs". The cut can fall inside a two-byte letter, so a result of full length is good for
    // telling that a word is too long, not for showing.
    if (folded.size() > most)
        folded.resize(most);
    return folded;
}

// Tells whether a folded word may stand between two units. Being a connector does not stop a word
// from being a unit: "in" is also Inches. resolveUnits in query.cpp therefore tries each split
// both with and without a connector, and "in in m" reads as Inches to Meters because only the
// split at the second "in" has a unit on both sides.
bool isConnector(std::string_view compared)
{
    // English, then German "nach", French "en" and "à", Spanish "a" and "en", Russian "в"/"во".
    for (std::string_view connector :
         {"to", "in", "into", "as", "->", "=", "→", "nach", "en", "a", "в", "во"}) {
        // The whole word must be equal, so "into" matches by its own entry and not through "in".
        // Case and accents are gone by now: "TO" arrives as "to" and "à" as "a", which is why the
        // list has no accented form.
        if (compared == connector)
            return true;
    }
    // An empty word ends here too, since the list has no empty entry.
    return false;
}

// Gives the name to use for one of a unit: "Feet" gives "Foot". The argument must be the English
// name as the tables spell it, since a translated or lower-case name is not found and comes back
// unchanged.
std::string_view singularName(std::string_view unit)
{
    // A walk through the rows in order, which need no sorting; the table is short, so a search
    // index would gain little.
    const auto found = std::ranges::find(kSingulars, unit, &Singular::unit);
    // The fallback is the argument itself, so "Fahrenheit" stays "Fahrenheit" and the caller need
    // not test for failure. In that case the returned view refers to the caller's text and lasts
    // only as long as that does, whereas a singular from the table is a literal.
    return found == std::end(kSingulars) ? unit : found->one;
}

// Gives the sentence that says which of several measures a unit's name means here. It takes the
// same exact English name as singularName, not a word from a query: "Ounces" has a note, "oz" has
// none.
std::string_view unitNote(std::string_view unit)
{
    // Looks at the unit names only, through the member pointer, so a unit that is merely mentioned
    // in the text of another note cannot match.
    const auto found = std::ranges::find(kNotes, unit, &Note::unit);
    // Unlike singularName, this returns an empty view for a unit without a row, such as "Meters".
    // The caller can test for that to show nothing, and cannot mistake the unit's name for a note.
    return found == std::end(kNotes) ? std::string_view{} : found->note;
}

} // namespace conversion
