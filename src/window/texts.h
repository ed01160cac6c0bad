// The bench's Russian texts: captions, tooltips and messages, in one place. The bench shows
// each through texts::tr (window/language.h), in the user's language; po/ translates them.
#pragma once

namespace texts {

inline constexpr const char* mainCaption =
    "Моделирование определения горизонтальной составляющей индукции магнитного поля Земли";
inline constexpr const char* lockedCaption = "При работе размер окна изменить нельзя!";
inline constexpr const char* authorsCaption = "Авторы";

inline constexpr const char* overloadMessage = "Такой ток сожжёт тангенс-гальванометр! Измените сопротивление!";
inline constexpr const char* overloadTitle = "Ошибка";
inline constexpr const char* exitQuestion = "Вы абсолютно уверены?";
inline constexpr const char* exitTitle = "На Выход";
inline constexpr const char* aboutTitle = "О ПРОГРАММЕ";
// A course document that could not be shown: what went wrong, with the document's file name
// in place of %1, and on a second line the folder it lies in (or should lie in).
inline constexpr const char* documentTitle = "Документ не открыт";
inline constexpr const char* documentMissing = "Не найден документ «%1».";
inline constexpr const char* documentNotOpened =
    "Не удалось открыть документ «%1»: на компьютере нет программы для его просмотра.";
inline constexpr const char* documentFolder = "Папка документов: ";
// In the browser, after documentMissing: the file the site of the bench should serve.
inline constexpr const char* documentNotOnSite = "На сайте стенда нет файла %1.";
// Printed when the program is started where no graphical display can be reached.
inline constexpr const char* noDisplay =
    "Тангенс-гальванометр: нет графического дисплея, окно открыть негде.\n"
    "Запустите программу в графическом сеансе рабочего стола (из меню или из терминала этого сеанса);\n"
    "при входе по ssh — с пересылкой X11 (ssh -X).";

// The About box: the description, then the version line (the build's version between the
// prefix and the facts), then our notes for the student ending with a web address.
inline constexpr const char* aboutDescription[] = {
    "Программа моделирует работу тангенс-гальванометра",
    "для определения горизонтальной составляющей индукции",
    "магнитного поля Земли",
    " ",
    "История версий:",
};
inline constexpr const char* aboutVersionPrefix = "Версия ";
// The year, the systems the build runs on and what it is built with: on the desktop, in a
// web browser.
inline constexpr const char* aboutVersionFactsDesktop = ", 2026, Linux (Debian 12 и новее), Qt 6. ";
inline constexpr const char* aboutVersionFactsBrowser = ", 2026, веб-браузер, WebAssembly. ";
// In a place the Earth's field line gives way to that place's (aboutPlaceField, aboutPlaceWhere).
inline constexpr const char* aboutNotes[] = {
    " ",
    "Модель прибора: поле катушки 35,07 мкТл на 1 А,",
};
inline constexpr const char* aboutLaboratoryField = "горизонтальная составляющая поля Земли 20,4 мкТл.";
inline constexpr const char* aboutLookUp[] = {
    "Значение для своего города можно узнать",
    "в калькуляторе магнитного поля Земли NOAA:",
    "https://www.ngdc.noaa.gov/geomag/calculators/magcalc.shtml",
};

// The authors window's label: who made the bench and where to write; the first five lines
// are filled up with spaces to 36 characters when shown.
inline constexpr const char* authorsLines[] = {
    "Разработчики проекта, 2026",
    "«Тангенс-гальванометр»",
    "Учебная лабораторная работа",
    "по физике для школ и вузов",
    "Вопросы и замечания:",
    "трекер задач проекта",
};
inline constexpr int authorsLineWidth = 36;

// The ammeter's digit pattern: a leading space, three decimals.
inline constexpr const char* ammeterPattern = " 0.000";
// The answers: the deflection ("a" shows as α in the symbol font) and the Earth's field.
inline constexpr const char* anglePrefix = "a=";
inline constexpr const char* anglePattern = "0.000";
inline constexpr const char* degreeSign = "°";
inline constexpr const char* fieldPrefix = "Bг=";
inline constexpr const char* fieldPattern = "0.00";
inline constexpr const char* microtesla = " мкТл";
// The compass marks: north (a Latin C), south, west and east; translated in the context
// texts::compassContext, apart from the volt's «В».
inline constexpr const char* compassNorth = "C";
inline constexpr const char* compassSouth = "Ю";
inline constexpr const char* compassWest = "З";
inline constexpr const char* compassEast = "В";

// What assistive technology reads out: the names of the controls, their units and values.
inline constexpr const char* accessRheostat = "Реостат";
inline constexpr const char* accessEmf = "ЭДС источника";
inline constexpr const char* accessInternal = "Внутреннее сопротивление источника";
inline constexpr const char* accessSlowdown = "Замедление времени";
// Units as words, as a speech synthesiser reads them after a number (it reads «Ω» as "omega"),
// in the four forms Russian gives a unit, in this order: after 1 (21, 31…), after 2–4 (22–24…),
// after 0 and 5–20 (25…), after a decimal fraction (0,094). texts::withUnit (window/language.h)
// chooses the form by the language's rule; po/ translates each form in its context ("one",
// "few", "many", "fraction").
inline constexpr const char* unitOhm[] = {"ом", "ома", "ом", "ома"};
inline constexpr const char* unitVolt[] = {"вольт", "вольта", "вольт", "вольта"};
inline constexpr const char* unitAmpere[] = {"ампер", "ампера", "ампер", "ампера"};
inline constexpr const char* accessAmmeter = "Амперметр";
inline constexpr const char* accessSource = "Источник ЭДС";
inline constexpr const char* accessOn = "включён";
inline constexpr const char* accessOff = "выключен";
inline constexpr const char* accessSwitch = "Ключ";
inline constexpr const char* accessForward = "прямое направление тока";
inline constexpr const char* accessReversed = "обратное направление тока";
inline constexpr const char* accessVoltammeter = "Вольтамперметр М2044";
inline constexpr const char* accessCompass = "Компас";
// The needle's deflection in whole degrees in place of %1.
inline constexpr const char* accessNeedleEast = "стрелка отклонена на %1° к востоку";
inline constexpr const char* accessNeedleWest = "стрелка отклонена на %1° к западу";
inline constexpr const char* accessNeedleNorth = "стрелка указывает на север";
inline constexpr const char* accessAngle = "Угол отклонения стрелки";
// The answers as read out: the figures as shown, in place of %1.
inline constexpr const char* accessAngleValue = "α = %1 градуса";
inline constexpr const char* accessFieldValue = "Bг = %1 микротесла";
inline constexpr const char* accessField = "Горизонтальная составляющая индукции магнитного поля Земли";

// Tooltips.
inline constexpr const char* tipSlowdown = "Замедление времени";
inline constexpr const char* tipField = "Горизонтальная составляющая индукциии магнитного поля Земли";
inline constexpr const char* tipAngle = "угол в градусах";
inline constexpr const char* tip45 = "45 градусов";
inline constexpr const char* tipWest = "Метка Запада=270 градусов";
inline constexpr const char* tipEast = "Метка Востока=90 градусов";
inline constexpr const char* tipDiagnostic = "Для вывода отладочной информации";
inline constexpr const char* tipRheostatValue = "Сопротивление реостата, Ом";
inline constexpr const char* tipSouth = "Метка Юга=180 градусов";
inline constexpr const char* tipInternal = "Вутреннее сопротивление источника, Ом";
inline constexpr const char* tipEmf = "ЭДС источника, В";
inline constexpr const char* tipSwitch = "Ключ";
inline constexpr const char* tipNorth = "Метка Севера=0 градусов";
inline constexpr const char* tipAmmeter = "Сила тока, А";
inline constexpr const char* tipSource = "Источник ЭДС";
inline constexpr const char* tipRheostat = "Реостат";
inline constexpr const char* tipVoltammeter = "Вольтамперметр М2044. При включении соблюдайте полярность";

// The place the bench stands in, when a teacher has chosen one: its name on the bench after
// the prefix, the menu of places, and what the command line and the page say of a place they
// do not know (the place asked for in place of %1; the ids of the table in place of %1).
inline constexpr const char* placePrefix = "Место: ";
inline constexpr const char* tipPlace = "Место измерения: поле Земли здесь по Мировой магнитной модели";
inline constexpr const char* accessPlace = "Место измерения";
inline constexpr const char* menuPlace = "Место измерения";
inline constexpr const char* menuLaboratory = "Лаборатория (по умолчанию)";
inline constexpr const char* placeUnknown = "Неизвестное место «%1».";
inline constexpr const char* placeChoices =
    "Места: %1.\n"
    "Или точка ШИРОТА,ДОЛГОТА в градусах: широта от −90 до 90, долгота от −180 до 360 (например, 55.7558,37.6173).";
inline constexpr const char* placeDefaultBench = "Стенд открыт в лаборатории, без места.";
// The table the command line prints for a teacher: the model and the date (%1 the model's
// name, %2 the year), then the columns.
inline constexpr const char* placesHeading = "Горизонтальная составляющая поля Земли Bг по модели %1 на 1 января %2 г.";
inline constexpr const char* placesColumns = "место|название|по-английски|широта|долгота|Bг, мкТл";

// Choosing the place (window/place_choice.h, window/form_place.h): the groups of the menu of
// places and its last item, the dialog for a point, what the command line says (%1 the
// argument or the value as written, at most 80 characters; the hint's point in place of %1),
// its usage, the model's years (%1 the model's name, %2 and %3 the year the field is given
// for) and the warning of a field too weak for the experiment (%1 the field, µT).
inline constexpr const char* menuPlacesRussia = "Россия";
inline constexpr const char* menuPlacesNeighbours = "Соседние страны";
inline constexpr const char* menuPlacesWorld = "Мир";
inline constexpr const char* menuOtherPlace = "Другое место…";
inline constexpr const char* otherPlaceCaption = "Другое место";
inline constexpr const char* otherPlaceLatitude = "Широта, °:";
inline constexpr const char* otherPlaceLongitude = "Долгота, °:";
inline constexpr const char* otherPlaceRanges =
    "Широта от −90 (юг) до 90 (север),\n"
    "долгота от −180 (запад) до 360 (восток), в градусах;\n"
    "дробная часть — после точки или запятой.";
inline constexpr const char* otherPlaceLatitudeMissing = "Введите широту.";
inline constexpr const char* otherPlaceLongitudeMissing = "Введите долготу.";
inline constexpr const char* placeMissing = "Не указано место: после --place= нужен код места, его название или точка.";
inline constexpr const char* placeUseDecimalPoint = "Дробную часть отделяйте точкой, используйте точку: %1";
inline constexpr const char* optionUnknown = "Неизвестный параметр: %1";
inline constexpr const char* usage =
    "Использование: tangent-galvanometer [--place=МЕСТО] [--places] [--help] [--version]\n"
    "  --place=МЕСТО  поставить стенд в место: код (moskva), название (Москва, Moscow)\n"
    "                 или точка ШИРОТА,ДОЛГОТА в градусах (55.7558,37.6173)\n"
    "  --places       напечатать таблицу мест с полем Земли в них\n"
    "  -h, --help     показать эту справку\n"
    "  -v, --version  показать версию программы";
inline constexpr const char* modelEnded = "Модель %1 действует до %2 года: поле дано на 1 января %3 г.";
inline constexpr const char* modelNotBegun = "Модель %1 действует с %2 года: поле дано на 1 января %3 г.";
inline constexpr const char* weakFieldTitle = "Место измерения";
inline constexpr const char* weakFieldWarning =
    "Здесь горизонтальная составляющая очень мала (%1 мкТл): стрелка встанет почти поперёк меридиана при любом токе.";
// The About box's lines of the Earth's field at a place, in place of the laboratory's: the
// field (%1); the place (%1), the model (%2) and the year (%3).
inline constexpr const char* aboutPlaceField = "горизонтальная составляющая поля Земли %1 мкТл";
inline constexpr const char* aboutPlaceWhere = "в месте «%1» по модели %2 на 1 января %3 г.";

// Menu captions; "&" marks the access key.
inline constexpr const char* menuFile = "&Файл";
inline constexpr const char* menuReference = "Справка";
inline constexpr const char* menuGalvanometer = "Гальванометр";
inline constexpr const char* menuSlideWire = "Реохорд";
inline constexpr const char* menuWheatstone = "Уитстон";
inline constexpr const char* menuHelp = "&Помощь";
inline constexpr const char* menuInstruction = "Инструкция";
inline constexpr const char* menuControls = "Управление";
inline constexpr const char* menuAuthors = "Авторы";
inline constexpr const char* menuAbout = "&О программе";

// The measurement journal (Form3): its window, menu, buttons, table and notes.
inline constexpr const char* menuJournal = "Журнал измерений";
inline constexpr const char* menuRecord = "Записать показания";
inline constexpr const char* journalCaption = "Журнал измерений";
inline constexpr const char* journalMenu = "&Журнал";
inline constexpr const char* journalRecord = "&Записать показания";
inline constexpr const char* journalDelete = "&Удалить строку";
inline constexpr const char* journalShowCalculation = "Показать &расчёт";
inline constexpr const char* journalHideCalculation = "Скрыть &расчёт";
inline constexpr const char* journalOpen = "&Открыть…";
inline constexpr const char* journalSave = "&Сохранить…";
inline constexpr const char* journalPrint = "&Печать…";
inline constexpr const char* journalClose = "&Закрыть";
inline constexpr const char* journalTable = "Таблица измерений";
inline constexpr const char* journalGraph = "График зависимости tg α от силы тока";
inline constexpr const char* journalCalculation = "Расчёт";
// The table's columns, as the course's table heads them.
inline constexpr const char* columnNumber = "№";
inline constexpr const char* columnEmf = "ε, В";
inline constexpr const char* columnInternal = "r, Ом";
inline constexpr const char* columnRheostat = "R, Ом";
inline constexpr const char* columnCurrent = "I, А";
inline constexpr const char* columnAlpha1 = "α₁, °";
inline constexpr const char* columnAlpha2 = "α₂, °";
inline constexpr const char* columnMeanAngle = "α_ср, °";
inline constexpr const char* columnField = "Bг, мкТл";
// Notes beside the table: the run's number in place of %1, the angle's column in place of %2.
inline constexpr const char* noteSourceOff = "Источник выключен: включите его, чтобы записать показания.";
inline constexpr const char* noteRecorded = "Показания записаны в строку %1. Введите углы α₁ и α₂, прочитанные по шкале компаса.";
inline constexpr const char* noteNotANumber = "Опыт %1, %2: введите число градусов, например 45 или 44,5.";
inline constexpr const char* noteOutOfRange = "Опыт %1, %2: угол должен быть от 0 до 90°.";
inline constexpr const char* noteNoRowChosen = "Выберите строку, которую нужно удалить.";
// The calculation: what is missing while fewer than two runs give a field.
inline constexpr const char* calculationHidden = "Расчёт скрыт. Обработайте результаты сами, затем нажмите «Показать расчёт», чтобы проверить себя.";
inline constexpr const char* calculationMissing = "Для расчёта нужны хотя бы два опыта с обоими углами, средний угол которых больше 0 и меньше 90°; сейчас их %1.";
// Each line of the calculation; the values in place of %1, %2…
inline constexpr const char* calculationConstant = "k = %1 мкТл/А; ΔI = %2 А; Δα = %3°";
inline constexpr const char* calculationRuns = "Число опытов n = %1";
inline constexpr const char* calculationMean = "Среднее B̄_г = %1 мкТл";
inline constexpr const char* calculationDeviation = "S = √(Σ(B_гi − B̄_г)² / (n(n − 1))) = %1 мкТл";
inline constexpr const char* calculationRandom = "ΔB_сл = t·S = %1 · %2 = %3 мкТл (t для n = %4)";
inline constexpr const char* calculationInstrument = "ΔB_пр = B̄_г·√((ΔI/I)² + (2Δα / sin 2α)²) = %1 мкТл (I = %2 А, α = %3°)";
inline constexpr const char* calculationTotal = "ΔB_г = √(ΔB_сл² + ΔB_пр²) = %1 мкТл";
// The confidence, 0.95, in place of %4.
inline constexpr const char* calculationResult = "B_г = (%1 ± %2) мкТл, P = %4; %3 %";
inline constexpr const char* calculationSlope = "По графику: наклон s = %1 1/А, B_г = k/s = %2 мкТл";
// The runs left out, their numbers in place of %1.
inline constexpr const char* calculationLeftOut = "Не учтены опыты %1: средний угол 0 или 90° не даёт поля.";
// No result although there are runs enough: the error in place of %1, the mean in place of %2,
// then what to do.
inline constexpr const char* calculationNoResult = "Результат не получен: погрешность %1 мкТл больше самого значения %2 мкТл.";
inline constexpr const char* troubleNearRightAngle = "Углы близки к 90°: уменьшите ток (больше сопротивление реостата или меньше ЭДС).";
inline constexpr const char* troubleSmallAngles = "Углы малы: увеличьте ток (меньше сопротивление реостата или больше ЭДС).";
inline constexpr const char* troubleScattered = "Опыты сильно расходятся: проверьте записанные углы и токи.";
// The graph's axes.
inline constexpr const char* graphCurrentAxis = "I, А";
inline constexpr const char* graphTangentAxis = "tg α";
// Files: the dialog's kind of file, the file's first lines, the name a saved journal is
// offered under, and what went wrong.
inline constexpr const char* saveTitle = "Сохранение журнала";
inline constexpr const char* openTitle = "Открытие журнала";
inline constexpr const char* fileFilter = "Таблица CSV (*.csv)";
inline constexpr const char* fileName = "журнал.csv";
inline constexpr const char* filePlace = "Место";
inline constexpr const char* fileDate = "Дата";
// The place of the runs in the file, the report and the questions: the laboratory's name; a
// place's coordinates after its name (the latitude in place of %1, the longitude of %2, each
// in degrees without its sign).
inline constexpr const char* placeLaboratory = "Лаборатория";
inline constexpr const char* placeNorthEast = "%1° с. ш., %2° в. д.";
inline constexpr const char* placeNorthWest = "%1° с. ш., %2° з. д.";
inline constexpr const char* placeSouthEast = "%1° ю. ш., %2° в. д.";
inline constexpr const char* placeSouthWest = "%1° ю. ш., %2° з. д.";
inline constexpr const char* fileErrorTitle = "Журнал измерений";
// The system's reason in place of %1, the file's name in place of %2.
inline constexpr const char* fileNotSaved = "Не удалось сохранить журнал: %1. Файл %2 не изменён.";
inline constexpr const char* fileNotRead = "Не удалось прочитать файл: %1.";
inline constexpr const char* fileTooLarge =
    "Файл слишком велик для журнала: журнал открывает файлы до 1 МБ, не больше 1000 опытов. Журнал остался прежним.";
inline constexpr const char* fileNotText = "Файл не открыт: это не текстовый файл. Журнал остался прежним.";
inline constexpr const char* fileNotJournal = "Файл не открыт: это не журнал измерений (строка %1). Журнал остался прежним.";
// The line in place of %1, the run in place of %2.
inline constexpr const char* fileDamaged = "Файл не открыт: строка %1 (опыт %2) повреждена. Журнал остался прежним.";
// After a file is opened whose runs were taken in another place: the place in place of %1.
inline constexpr const char* noteBenchMoved = "Журнал открыт. Его опыты сделаны в другом месте: стенд перенесён туда — %1.";
// The runs kept from a journal that was not saved when the program last stopped: when they
// were last changed in place of %1, how many runs (with the word) in place of %2.
inline constexpr const char* draftTitle = "Несохранённый журнал";
inline constexpr const char* draftQuestion = "Найден несохранённый журнал (%1, %2). Восстановить?";
inline constexpr const char* unitRun[] = {"опыт", "опыта", "опытов", "опыта"};
// A journal belongs to one place: another place chosen while it has runs. The journal's place
// in place of %1, the one chosen in place of %2.
inline constexpr const char* placeChangeTitle = "Другое место";
inline constexpr const char* placeChangeUnsaved =
    "В журнале есть несохранённые опыты, сделанные в месте «%1». Журнал ведётся для одного места: "
    "для места «%2» начнётся новый журнал. Сохранить эти опыты?";
inline constexpr const char* placeChangeSaved =
    "Журнал ведётся для одного места: опыты, сделанные в месте «%1» (они сохранены в файле), уйдут из журнала, "
    "для места «%2» начнётся новый журнал. Продолжить?";
inline constexpr const char* unsavedTitle = "Журнал не сохранён";
inline constexpr const char* unsavedQuestion = "В журнале есть несохранённые измерения. Сохранить их?";
inline constexpr const char* printNameLine = "Студент: ______________________________   Группа: __________";
inline constexpr const char* printFailed = "Не удалось напечатать журнал.";

// The table's heading of the field, its index set below the line ("_", forms/typeset.h); the file
// keeps the column's name as columnField has it.
inline constexpr const char* headingField = "B_г, мкТл";

// The bench and the journal on one screen: the control that brings the other forward where the
// screen shows one at a time.
inline constexpr const char* swapViews = "Стенд ↔ Журнал";

// The message boxes' buttons.
inline constexpr const char* buttonOk = "ОК";
inline constexpr const char* buttonYes = "Да";
inline constexpr const char* buttonNo = "Нет";
inline constexpr const char* buttonCancel = "Отмена";

} // namespace texts
