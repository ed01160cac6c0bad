/*
 * Splits the command line into the program's declared options and their values, after the options
 * QApplication reads for itself are dropped. withoutToolkit filters the raw words. readArguments
 * passes the rest to a QCommandLineParser built from the Option list and, on success, collects
 * each set option under its first name. When the parser fails or finds a bare word, faultIn walks
 * the same kept words again by the same rules, to name the first word at fault and the kind of
 * fault.
 */
#include "forms/qt/arguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace forms::qt {

namespace {

// The options QGuiApplication and QApplication take for themselves, with one dash or two:
// those followed by a value, those without, and those whose value follows "=".
const QSet<QString> toolkitWithValue = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                        "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon",
                                        "icon", "display", "name", "session", "style", "stylesheet"};
const QSet<QString> toolkitFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
const QStringList toolkitAssigned = {"style=", "stylesheet=", "qmljsdebugger="};

// The arguments without the toolkit's own.
QStringList withoutToolkit(const std::vector<std::string>& arguments)
{
    QStringList kept;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const QString argument = QString::fromStdString(arguments[i]);
        // bare is the word without its one or two leading dashes, and empty for a word with none,
        // which no set holds. For example, -style fusion --level 3 keeps only --level 3, -reverse
        // is dropped alone, and --style=x gives bare style=x, which toolkitAssigned drops.
        const QString bare = argument.startsWith("--") ? argument.mid(2) : argument.startsWith('-') ? argument.mid(1) : QString();
        // From "--" on, every word is kept, the "--" included, so the parser and faultIn still see
        // it.
        if (argument == "--") {
            for (; i < arguments.size(); ++i)
                kept << QString::fromStdString(arguments[i]);
            break;
        }
        // A toolkit option that takes a value drops the word after it too, whatever that word is.
        if (toolkitWithValue.contains(bare)) {
            ++i;
            continue;
        }
        if (toolkitFlags.contains(bare)
            || std::any_of(toolkitAssigned.begin(), toolkitAssigned.end(), [&](const QString& start) { return bare.startsWith(start); }))
            continue;
        kept << argument;
    }
    return kept;
}

// The option one of whose names equals `name`, or null. The pointer points into `options`, so it
// is good only while that vector lives unchanged.
const Option* declared(const std::vector<Option>& options, const QString& name)
{
    for (const Option& option : options)
        if (std::find(option.names.begin(), option.names.end(), name.toStdString()) != option.names.end())
            return &option;
    return nullptr;
}

// The first argument the parser could not take, with what is wrong with it: an option not
// declared (its name among `unknown`), a value given to an option that takes none, an option
// that takes a value at the end with none, a word that is not an option.
Arguments faultIn(const QStringList& arguments, const std::vector<Option>& options, const QStringList& unknown)
{
    Arguments read;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const auto fault = [&](Arguments::Fault kind) {
            read.fault = kind;
            read.argument = argument.toStdString();
            return read;
        };
        if (argument == "--") {
            // Words after it are never options, and the program takes none.
            if (i + 1 < arguments.size()) {
                read.fault = Arguments::Fault::NotUnderstood;
                read.argument = arguments[i + 1].toStdString();
            }
            return read;
        }
        if (argument.startsWith("--")) {
            // The name stops at the first '=': --level=3 looks up level, and `assigned` then says
            // the value is already in this word.
            const QString name = argument.mid(2).section('=', 0, 0);
            const Option* option = declared(options, name);
            const bool assigned = argument.contains('=');
            if (!option || unknown.contains(name) || (!option->takesValue && assigned))
                return fault(Arguments::Fault::NotUnderstood);
            // A value option without '=' takes the next word as its value and skips it; at the end
            // of the words there is none to take.
            if (option->takesValue && !assigned && ++i >= arguments.size())
                return fault(Arguments::Fault::ValueMissing);
            continue;
        }
        // A cluster such as -ab is read letter by letter. A letter that takes a value ends the
        // cluster: the rest of the word is its value, or, when it is the last letter, the next
        // word is.
        if (argument.startsWith('-') && argument.size() > 1) {
            for (qsizetype at = 1; at < argument.size(); ++at) {
                const Option* option = declared(options, argument.mid(at, 1));
                if (!option)
                    return fault(Arguments::Fault::NotUnderstood);
                if (option->takesValue) {
                    if (at + 1 == argument.size() && ++i >= arguments.size())
                        return fault(Arguments::Fault::ValueMissing);
                    break;
                }
            }
            continue;
        }
        // Any other word, a lone "-" included, is a positional argument, and the program takes
        // none.
        return fault(Arguments::Fault::NotUnderstood);
    }
    return read;
}

} // namespace

Arguments readArguments(const std::vector<std::string>& arguments, const std::vector<Option>& options)
{
    QCommandLineParser parser;
    for (const Option& option : options) {
        QStringList names;
        for (const std::string& name : option.names)
            names << QString::fromStdString(name);
        // All of an option's names go to one QCommandLineOption; setting a value name is what
        // makes the parser expect a value for it.
        QCommandLineOption declaredOption(names);
        if (option.takesValue)
            declaredOption.setValueName(names.constLast());
        parser.addOption(declaredOption);
    }
    const QStringList kept = withoutToolkit(arguments);
    // QCommandLineParser::parse treats the first word as the program's name, so an empty one is
    // put before the kept words.
    const bool parsed = parser.parse(QStringList{QString()} + kept);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        Arguments read = faultIn(kept, options, parser.unknownOptionNames());
        // When the walk finds no fault where the parser did, the first positional word is named
        // instead, which is empty if there was none.
        if (read.fault == Arguments::Fault::None) {
            read.fault = Arguments::Fault::NotUnderstood;
            read.argument = parser.positionalArguments().value(0).toStdString();
        }
        return read;
    }
    Arguments read;
    // Each set option gets an entry under its first name, empty for a flag; repeated values are
    // kept in the order given.
    for (const Option& option : options) {
        const QString first = QString::fromStdString(option.names.front());
        if (!parser.isSet(first))
            continue;
        auto& values = read.given[option.names.front()];
        if (option.takesValue)
            for (const QString& value : parser.values(first))
                values.push_back(value.toStdString());
    }
    return read;
}

} // namespace forms::qt
