<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BrowseForApplication</name>
    <message>
        <source>Executables (*.exe)</source>
        <translation>Исполняемые файлы (*.exe)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Sq. Millimeters</source>
        <translation>Кв. миллиметры</translation>
    </message>
    <message>
        <source>Sq. Inches</source>
        <translation>Кв. дюймы</translation>
    </message>
    <message>
        <source>Sq. Centimeters</source>
        <translation>Кв. сантиметры</translation>
    </message>
    <message>
        <source>Sq. Meters</source>
        <translation>Кв. метры</translation>
    </message>
    <message>
        <source>Sq. Feet</source>
        <translation>Кв. футы</translation>
    </message>
    <message>
        <source>Sq. Miles</source>
        <translation>Кв. мили</translation>
    </message>
    <message>
        <source>Sq. Kilometers</source>
        <translation>Кв. километры</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Футы</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Метры</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Сантиметры</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Миллиметры</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Мили</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Километры</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Граммы</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Унции</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Килограммы</translation>
    </message>
    <message>
        <source>Tons</source>
        <translation>Тонны</translation>
    </message>
    <message>
        <source>Metric Tons</source>
        <translation>Метрические тонны</translation>
    </message>
    <message>
        <source>Cu. Centimeters</source>
        <translation>Куб. сантиметры</translation>
    </message>
    <message>
        <source>Cu. Inches</source>
        <translation>Куб. дюймы</translation>
    </message>
    <message>
        <source>Cu. Feet</source>
        <translation>Куб. футы</translation>
    </message>
    <message>
        <source>Cu. Meters</source>
        <translation>Куб. метры</translation>
    </message>
    <message>
        <source>Pints</source>
        <translation>Пинты</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Литры</translation>
    </message>
    <message>
        <source>Gallons</source>
        <translation>Галлоны</translation>
    </message>
    <message>
        <source>Quarts</source>
        <translation>Кварты</translation>
    </message>
    <message>
        <source>Centigrade</source>
        <translation>Градусы Цельсия</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Градусы Фаренгейта</translation>
    </message>
    <message>
        <source>Area Conversions</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Length Conversions</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Mass Conversion</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Volume Conversion</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Other Conversions</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Sq. Millimeter to Sq. Inches</source>
        <translation>Кв. миллиметры в кв. дюймы</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Millimeters</source>
        <translation>Кв. дюймы в кв. миллиметры</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Centimeters</source>
        <translation>Кв. дюймы в кв. сантиметры</translation>
    </message>
    <message>
        <source>Sq. Inches to Sq. Meters</source>
        <translation>Кв. дюймы в кв. метры</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Centimeters</source>
        <translation>Кв. футы в кв. сантиметры</translation>
    </message>
    <message>
        <source>Sq. Feet to Sq. Meters</source>
        <translation>Кв. футы в кв. метры</translation>
    </message>
    <message>
        <source>Sq. Miles to Sq. Kilometers</source>
        <translation>Кв. мили в кв. километры</translation>
    </message>
    <message>
        <source>Sq. Kilometers to Sq. Miles</source>
        <translation>Кв. километры в кв. мили</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Inches</source>
        <translation>Кв. сантиметры в кв. дюймы</translation>
    </message>
    <message>
        <source>Sq. Centimeters to Sq. Feet</source>
        <translation>Кв. сантиметры в кв. футы</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Inches</source>
        <translation>Кв. метры в кв. дюймы</translation>
    </message>
    <message>
        <source>Sq. Meters to Sq. Feet</source>
        <translation>Кв. метры в кв. футы</translation>
    </message>
    <message>
        <source>Feet to Meters</source>
        <translation>Футы в метры</translation>
    </message>
    <message>
        <source>Feet to Centimeters</source>
        <translation>Футы в сантиметры</translation>
    </message>
    <message>
        <source>Meters to Feet</source>
        <translation>Метры в футы</translation>
    </message>
    <message>
        <source>Meters to Inches</source>
        <translation>Метры в дюймы</translation>
    </message>
    <message>
        <source>Inches to Millimeters</source>
        <translation>Дюймы в миллиметры</translation>
    </message>
    <message>
        <source>Inches to Centimeters</source>
        <translation>Дюймы в сантиметры</translation>
    </message>
    <message>
        <source>Inches to Meters</source>
        <translation>Дюймы в метры</translation>
    </message>
    <message>
        <source>Centimeters to Feet</source>
        <translation>Сантиметры в футы</translation>
    </message>
    <message>
        <source>Centimeters to Inches</source>
        <translation>Сантиметры в дюймы</translation>
    </message>
    <message>
        <source>Millimeters to Inches</source>
        <translation>Миллиметры в дюймы</translation>
    </message>
    <message>
        <source>Miles to Kilometers</source>
        <translation>Мили в километры</translation>
    </message>
    <message>
        <source>Kilometers to Miles</source>
        <translation>Километры в мили</translation>
    </message>
    <message>
        <source>Grams to Ounces</source>
        <translation>Граммы в унции</translation>
    </message>
    <message>
        <source>Ounces to Grams</source>
        <translation>Унции в граммы</translation>
    </message>
    <message>
        <source>Kilograms to Tons</source>
        <translation>Килограммы в тонны</translation>
    </message>
    <message>
        <source>Kilograms to Ounces</source>
        <translation>Килограммы в унции</translation>
    </message>
    <message>
        <source>Tons to Metric Tons</source>
        <translation>Тонны в метрические тонны</translation>
    </message>
    <message>
        <source>Tons to Kilograms</source>
        <translation>Тонны в килограммы</translation>
    </message>
    <message>
        <source>Metric Tons to Tons</source>
        <translation>Метрические тонны в тонны</translation>
    </message>
    <message>
        <source>Cu. Centimeters to Cu. Inches</source>
        <translation>Куб. сантиметры в куб. дюймы</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Centimeters</source>
        <translation>Куб. дюймы в куб. сантиметры</translation>
    </message>
    <message>
        <source>Cu. Inches to Cu. Feet</source>
        <translation>Куб. дюймы в куб. футы</translation>
    </message>
    <message>
        <source>Cu. Feet to Cu. Meters</source>
        <translation>Куб. футы в куб. метры</translation>
    </message>
    <message>
        <source>Cu. Meters to Cu. Feet</source>
        <translation>Куб. метры в куб. футы</translation>
    </message>
    <message>
        <source>Pints to Liters</source>
        <translation>Пинты в литры</translation>
    </message>
    <message>
        <source>Gallons to Liters</source>
        <translation>Галлоны в литры</translation>
    </message>
    <message>
        <source>Quarts to Liters</source>
        <translation>Кварты в литры</translation>
    </message>
    <message>
        <source>Liters to Quarts</source>
        <translation>Литры в кварты</translation>
    </message>
    <message>
        <source>Liters to Gallons</source>
        <translation>Литры в галлоны</translation>
    </message>
    <message>
        <source>Liters to Pints</source>
        <translation>Литры в пинты</translation>
    </message>
    <message>
        <source>Liters to Cu. Inches</source>
        <translation>Литры в куб. дюймы</translation>
    </message>
    <message>
        <source>Cu. Inches to Liters</source>
        <translation>Куб. дюймы в литры</translation>
    </message>
    <message>
        <source>Centigrade to Fahrenheit</source>
        <translation>Цельсий в Фаренгейт</translation>
    </message>
    <message>
        <source>Fahrenheit to Centigrade</source>
        <translation>Фаренгейт в Цельсий</translation>
    </message>
    <message>
        <source>Sq. Millimeter</source>
        <translation>Кв. миллиметр</translation>
    </message>
    <message>
        <source>Sq. Inch</source>
        <translation>Кв. дюйм</translation>
    </message>
    <message>
        <source>Sq. Centimeter</source>
        <translation>Кв. сантиметр</translation>
    </message>
    <message>
        <source>Sq. Meter</source>
        <translation>Кв. метр</translation>
    </message>
    <message>
        <source>Sq. Foot</source>
        <translation>Кв. фут</translation>
    </message>
    <message>
        <source>Sq. Mile</source>
        <translation>Кв. миля</translation>
    </message>
    <message>
        <source>Sq. Kilometer</source>
        <translation>Кв. километр</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Фут</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Метр</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Сантиметр</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Дюйм</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Миллиметр</translation>
    </message>
    <message>
        <source>Mile</source>
        <translation>Миля</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Километр</translation>
    </message>
    <message>
        <source>Gram</source>
        <translation>Грамм</translation>
    </message>
    <message>
        <source>Ounce</source>
        <translation>Унция</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Килограмм</translation>
    </message>
    <message>
        <source>Ton</source>
        <translation>Тонна</translation>
    </message>
    <message>
        <source>Metric Ton</source>
        <translation>Метрическая тонна</translation>
    </message>
    <message>
        <source>Cu. Centimeter</source>
        <translation>Куб. сантиметр</translation>
    </message>
    <message>
        <source>Cu. Inch</source>
        <translation>Куб. дюйм</translation>
    </message>
    <message>
        <source>Cu. Foot</source>
        <translation>Куб. фут</translation>
    </message>
    <message>
        <source>Cu. Meter</source>
        <translation>Куб. метр</translation>
    </message>
    <message>
        <source>Pint</source>
        <translation>Пинта</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Литр</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Галлон</translation>
    </message>
    <message>
        <source>Quart</source>
        <translation>Кварта</translation>
    </message>
    <message>
        <source>Ounces are troy ounces of 31.1035 g</source>
        <translation>Унции — тройские унции по 31,1035 г</translation>
    </message>
    <message>
        <source>Pints are US dry pints of 0.5506 l</source>
        <translation>Пинты — американские сухие пинты по 0,5506 л</translation>
    </message>
    <message>
        <source>Tons are short tons of 907.2 kg</source>
        <translation>Тонны — короткие тонны по 907,2 кг</translation>
    </message>
    <message>
        <source>Quarts are US liquid quarts of 0.9464 l</source>
        <translation>Кварты — американские жидкие кварты по 0,9464 л</translation>
    </message>
    <message>
        <source>Gallons are US gallons of 3.785 l</source>
        <translation>Галлоны — американские галлоны по 3,785 л</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>Mensura Help</source>
        <translation>Справка Mensura</translation>
    </message>
    <message>
        <source>Cannot open the help file %1.</source>
        <translation>Не удаётся открыть файл справки %1.</translation>
    </message>
</context>
<context>
    <name>StartCalculator</name>
    <message>
        <source>Mensura cannot find the Calculator Application.<byte value="xd"/>
Press OK to find the Application.</source>
        <translation>Mensura не может найти программу-калькулятор.<byte value="xd"/>
Нажмите «OK», чтобы найти программу.</translation>
    </message>
    <message>
        <source>Cannot find Calculator</source>
        <translation>Калькулятор не найден</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Mensura is already running.</source>
        <translation>Mensura уже запущена.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Mensura</source>
        <translation>О программе Mensura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A Metric / Standard conversion utility for Windows.</source>
        <translation>Конвертер метрических и американских мер для Windows.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Эл. почта:</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Two Decimal Places</source>
        <translation>Два знака после запятой</translation>
    </message>
    <message>
        <source>Three Decimal Places</source>
        <translation>Три знака после запятой</translation>
    </message>
    <message>
        <source>Four Decimal Places</source>
        <translation>Четыре знака после запятой</translation>
    </message>
    <message>
        <source>Five Decimal Places</source>
        <translation>Пять знаков после запятой</translation>
    </message>
    <message>
        <source>Six Decimal Places</source>
        <translation>Шесть знаков после запятой</translation>
    </message>
    <message>
        <source>Seven Decimal Places</source>
        <translation>Семь знаков после запятой</translation>
    </message>
    <message>
        <source>Conversion Type</source>
        <translation>Тип преобразования</translation>
    </message>
    <message>
        <source>Conversion type</source>
        <translation>Тип преобразования</translation>
    </message>
    <message>
        <source>Conversion Group</source>
        <translation>Группа преобразований</translation>
    </message>
    <message>
        <source>Conversion group</source>
        <translation>Группа преобразований</translation>
    </message>
    <message>
        <source>Number to convert</source>
        <translation>Число для преобразования</translation>
    </message>
    <message>
        <source>Conversion &amp;Type</source>
        <translation>&amp;Тип преобразования</translation>
    </message>
    <message>
        <source>Conversion &amp;Group</source>
        <translation>&amp;Группа преобразований</translation>
    </message>
    <message>
        <source>Target unit</source>
        <translation>Целевая единица</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Source unit</source>
        <translation>Исходная единица</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Ca&amp;lculate</source>
        <translation>&amp;Вычислить</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>&amp;Windows Calculator</source>
        <translation>&amp;Калькулятор Windows</translation>
    </message>
    <message>
        <source>O&amp;ptions...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Точность</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Содержание...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Popup Menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>You have entered invalid data in the input box.<byte value="xd"/>
Please enter numbers, up to ten digits</source>
        <translation>В поле ввода введены недопустимые данные.<byte value="xd"/>
Введите число, не более десяти цифр</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Ошибка ввода</translation>
    </message>
    <message>
        <source>Input and result cleared</source>
        <translation>Ввод и результат очищены</translation>
    </message>
    <message>
        <source>Please select a conversion type from the Conversion Type list box</source>
        <translation>Выберите тип преобразования в списке «Тип преобразования»</translation>
    </message>
    <message>
        <source>No Conversion Type</source>
        <translation>Не выбран тип преобразования</translation>
    </message>
    <message>
        <source>Find Application</source>
        <translation>Поиск программы</translation>
    </message>
</context>
<context>
    <name>frmOpt</name>
    <message>
        <source>Calculator Application</source>
        <translation>Программа-калькулятор</translation>
    </message>
    <message>
        <source>Mensura Options</source>
        <translation>Параметры Mensura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Status Bar Visible</source>
        <translation>Показывать строку состояния</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Показывать дату</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Показывать время</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Toolbar Visible</source>
        <translation>Показывать панель инструментов</translation>
    </message>
    <message>
        <source>Toolbar on top</source>
        <translation>Панель сверху</translation>
    </message>
    <message>
        <source>Toolbar on bottom</source>
        <translation>Панель снизу</translation>
    </message>
    <message>
        <source>Show Tooltips</source>
        <translation>Показывать подсказки</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Use Windows Calculator</source>
        <translation>Калькулятор Windows</translation>
    </message>
    <message>
        <source>Use this Application</source>
        <translation>Эта программа</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Инженерный</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
</context>
<context>
    <name>search::KRunnerRunner</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Open Mensura</source>
        <translation>Открыть Mensura</translation>
    </message>
</context>
<context>
    <name>search::ResultText</name>
    <message>
        <source>%1 %2</source>
        <comment>a number and its unit: 10 Feet</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>= %1 %2</source>
        <comment>the result and its unit: = 3.048 Meters</comment>
        <translation>= %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a result and what its unit is: = 31.1035 Grams (Ounces are troy ...)</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
