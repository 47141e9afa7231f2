// Drives the real main window on the offscreen platform through what a user does with a huge
// file: Open (the dialog answered by the program), Rot13, Save, then WordWrap on and off, Rot47,
// and Rot13 Selection over the whole text. Prints each step's time, the keyboard's
// responsiveness on the loaded text (10,000 keys of prose typed at its end, then 10,000 of one
// letter, which make one line that long, and single keys at its start, middle and end), the
// longest stall of the event loop while wrapping, and the process's peak memory; checks the
// saved bytes against a rotation of its own.
//
// The journal of unsaved text runs as in the program, in a folder of its own, unless told not to.
// With --open-rot13-save: only the first three steps, and the check of the saved bytes.
// With --recover: the time to restore a journal of the file opened, rotated and 10,000 keys
// typed at its end, against the time to open the file, both in this run. With --insert: what one
// insertion of that size, as a paste makes it, adds to the peak memory, the journal on or off.
//
// Usage: editor_bench --generate <file> <megabytes>
//            <lf|crlf|mixed|utf8|oneline|cp1252|cp1251|cp932|gb18030>
//        editor_bench [--no-journal | --open-rot13-save] <file>
//        editor_bench --recover <file>
//        editor_bench --insert|--insert-no-journal <megabytes>

#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "Form_main.h"
#include "RestoreUnsavedText.h"
#include "RotationCiphers.h"
#include "Unit2.h"
#include "UnsavedTextJournal.h"
#include "codepages/CodePage.h"
#include "codepages/EncodingNames.h"
#include "codepages/MultiBytePage.h"
#include "controls/Menus.h"
#include "forms/Application.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// Words of a Western text in Windows-1252: ASCII, and about one byte in a hundred a typographic
// character; of a Russian text in Windows-1251; and phrases of Japanese prose in Shift_JIS and of
// Chinese prose in GB18030, with ASCII names and figures among them (half-width katakana in the
// one, four-byte sequences in the other).
std::vector<std::string> CodePageWords(const std::string& kind) {
    if (kind == "cp1252") {
        return {"Quirlpad",
                "rot13",
                "2001",
                "scramble",
                "naive",
                "ROT47",
                "{x:~}",
                "text",
                "Hello,",
                "World!",
                "the",
                "and",
                "of",
                "to",
                "file",
                "line",
                "\x93quoted\x94 caf\xe9 costs \x80"
                "5 \x96 it\x92s\x85"};
    }
    if (kind == "cp932" || kind == "gb18030") {
        const std::vector<const char*> phrases =
            kind == "cp932"
                ? std::vector<const char*>{"今日は",
                                           "東京で",
                                           "会議があります。",
                                           "Quirlpad の",
                                           "ファイルを",
                                           "開いて、",
                                           "ROT13 で",
                                           "暗号化しました。",
                                           "吾輩は猫である。",
                                           "名前はまだ無い。",
                                           "「こんにちは」と",
                                           "言った。",
                                           "２００１年に",
                                           "保存する",
                                           "ﾃｷｽﾄ",
                                           "文字コードは Shift_JIS です。",
                                           "春はあけぼの。",
                                           "やうやう白くなりゆく",
                                           "山ぎは、",
                                           "少しあかりて、",
                                           "version 2.13 の",
                                           "試験です。",
                                           "～①②③"}
                : std::vector<const char*>{"今天",         "我们在北京",    "开会。",
                                           "用 Quirlpad",  "打开文件，",    "以 ROT13 加密",
                                           "后保存。",     "床前明月光，",  "疑是地上霜。",
                                           "“你好”他说。", "二〇〇一年",    "编码是 GB18030。",
                                           "学而时习之，", "不亦说乎？",    "version 2.13 的",
                                           "测试。",       "€ 5 • ",        "𠀀𠮷",
                                           "龘䶵",         "中华人民共和国"};
        const int number = kind == "cp932" ? 932 : 54936;
        std::vector<std::string> words;
        for (const char* phrase : phrases) {
            MultiBytePageEncoder encoder(*MultiBytePage::Numbered(number));
            words.emplace_back();
            encoder.Append(phrase, words.back());
            encoder.End(words.back());
        }
        return words;
    }
    std::vector<std::string> words;
    for (const char* word : {"Привет,", "мир", "текст", "и", "в", "не", "на", "что", "файл",
                             "сохранить", "открыть", "Москва", "2001", "ROT13", "—", "строка"}) {
        CodePageEncoder encoder(*CodePage::Numbered(1251));
        words.emplace_back();
        encoder.Append(word, words.back());
    }
    return words;
}

// Kinds: lf, crlf, mixed (both line breaks, and invalid UTF-8 now and then), utf8 (both line
// breaks, valid UTF-8 throughout), oneline (valid UTF-8 without any line break), cp1252 and
// cp1251 (CR LF, in those code pages), cp932 and gb18030 (CR LF, prose without spaces between
// phrases).
void Generate(const char* path, long megabytes, const std::string& kind) {
    std::vector<std::string> words = {"Quirlpad", "rot13", "2001",   "über",    "naïve", "ROT47",
                                      "{x:~}",    "épée",  "Hello,", "World!",  "ħ€llo", "0x7E",
                                      "text",     "the",   "and",    "scramble"};
    const bool eastAsian = kind == "cp932" || kind == "gb18030";
    const bool codePage = kind == "cp1252" || kind == "cp1251" || eastAsian;
    if (codePage) {
        words = CodePageWords(kind);
    }
    const bool mixedBreaks = kind == "mixed" || kind == "utf8";
    std::mt19937 random(7);
    std::string out;
    const std::size_t target = static_cast<std::size_t>(megabytes) << 20;
    out.reserve(target + 128);
    std::size_t lineStart = 0;
    std::size_t lineLength = 20 + random() % 81;
    while (out.size() < target) {
        out += words[random() % words.size()];
        if (kind == "mixed" && random() % 5000 == 0) {
            out += "\xff\xc3("; // invalid UTF-8 now and then
        }
        if (kind == "oneline" || out.size() - lineStart < lineLength) {
            if (!eastAsian) {
                out += ' ';
            }
            continue;
        }
        const bool crlf = kind == "crlf" || codePage || (mixedBreaks && random() % 2 == 0);
        out += crlf ? "\r\n" : "\n";
        lineStart = out.size();
        lineLength = 20 + random() % 81;
    }
    WriteFileBytes(path, out);
}

// What a load must give: every line break CR LF.
std::string Normalised(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 20);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text += "\r\n";
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else if (bytes[i] == '\n') {
            text += "\r\n";
        } else {
            text += bytes[i];
        }
    }
    return text;
}

double Seconds(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents(); // the repaint belongs to the step
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The longest the event loop goes without turning while it settles after a step.
double LongestStall(const std::function<void()>& step, int settleMilliseconds) {
    QElapsedTimer clock;
    double longest = 0;
    qint64 last = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, static_cast<double>(now - last) / 1e9);
        last = now;
    });
    clock.start();
    ticker.start();
    step();
    // The step itself holds the loop up too, unless it turns the loop itself, and it may
    // outlast the settling time.
    const qint64 afterStep = clock.nsecsElapsed();
    longest = std::max(longest, static_cast<double>(afterStep - last) / 1e9);
    last = afterStep;
    while (clock.elapsed() < settleMilliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return longest;
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A typed character, a caret move and a screen reader's questions (the character count and the
// line at the caret) at the start, the middle and the end of the text, in milliseconds.
std::string TypingAndQueries(TextView& view) {
    std::string report;
    for (const auto& [place, fraction] : {std::pair{"start", 0.0}, {"middle", 0.5}, {"end", 1.0}}) {
        view.MoveCaretTo(static_cast<std::size_t>(static_cast<double>(view.Length()) * fraction));
        QApplication::processEvents();
        const double typing = Seconds([&] { QTest::keyClick(&view.Widget(), Qt::Key_X); });
        const double caret = Seconds([&] { QTest::keyClick(&view.Widget(), Qt::Key_Up); });
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(&view.Widget())->textInterface();
        const double query = Seconds([&] {
            int start = 0;
            int end = 0;
            text->characterCount();
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        });
        char line[160];
        std::snprintf(line, sizeof line, "typing-%s %.2f ms\ncaret-%s %.2f ms\nquery-%s %.2f ms\n",
                      place, typing * 1e3, place, caret * 1e3, place, query * 1e3);
        report += line;
    }
    return report;
}

// Prose as a user types it: words, spaces and a Return before the line passes 64 characters.
std::string Prose(std::size_t keys) {
    static const char* const words[] = {"the",  "quick", "brown", "fox",       "jumps", "over", "a",
                                        "lazy", "dog",   "and",   "scrambles", "it",    "again"};
    std::string prose;
    std::size_t column = 0;
    for (std::size_t word = 0; prose.size() < keys; ++word) {
        const std::string next = words[word % std::size(words)];
        if (column + next.size() >= 64) {
            prose += '\n';
            column = 0;
        }
        prose += next + ' ';
        column += next.size() + 1;
    }
    prose.resize(keys);
    return prose;
}

void TypeKey(TextView& view, char key) {
    if (key == '\n') {
        QTest::keyClick(&view.Widget(), Qt::Key_Return);
    } else {
        QTest::keyClick(&view.Widget(), key);
    }
}

// A long run of keys typed one by one at the end of the text: the worst single key shows a key
// that waited for the document to grow, which copies the whole text. In milliseconds.
std::string TypingRun(TextView& view, const char* name, const std::string& keys) {
    view.MoveCaretTo(view.Length());
    QApplication::processEvents();
    std::vector<double> times;
    for (const char key : keys) {
        times.push_back(Seconds([&] { TypeKey(view, key); }));
    }
    // Which key was worst tells what it paid for: the first one the view's layout of the end.
    const auto worst = std::max_element(times.begin(), times.end());
    const double worstTime = *worst;
    const long worstKey = worst - times.begin();
    std::sort(times.begin(), times.end());
    char line[300];
    std::snprintf(line, sizeof line,
                  "%s-worst %.2f ms\n%s-worst-key %ld\n%s-second %.2f ms\n%s-median %.2f ms\n",
                  name, worstTime * 1e3, name, worstKey, name, times[times.size() - 2] * 1e3, name,
                  times[times.size() / 2] * 1e3);
    return line;
}

void Trigger(const char* item) {
    Form1->FindComponent<TMenuItem>(item).Action()->trigger();
}

void StartWindows() {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    QApplication::processEvents();
}

// The file opened, rotated and typed into, then the program gone without closing; restored
// against opening the file afresh.
int Recover(int argc, char** argv, const std::string& input) {
    TApplication application(argc, argv);
    StartWindows();
    QTemporaryDir folder;
    TextView& view = Form1->RichEdit1->View();
    auto journal = std::make_unique<UnsavedTextJournal>(*Form1, folder.path().toStdString());
    ConfirmNextFileDialog(input);
    Trigger("ActionOpen1");
    Trigger("ActionRot131");
    view.MoveCaretTo(view.Length());
    for (const char key : Prose(10000)) {
        TypeKey(view, key);
    }
    const std::string typed(Form1->RichEdit1->Document().Text());
    QTest::qWait(1500);
    journal.reset();

    Form1->RichEdit1->SetTextBuf("", 0);
    const double open = Seconds([&] {
        ConfirmNextFileDialog(input);
        Trigger("ActionOpen1");
    });
    Form1->RichEdit1->SetTextBuf("", 0);
    AnswerNextModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    const double restore =
        Seconds([&] { RestoreUnsavedText(*Form1, folder.path().toStdString()); });
    const bool same = Form1->RichEdit1->Document().Text() == typed;
    std::printf("open %.3f s\nrestore %.3f s (%.2f of the open)\nrestored bytes %s\n", open,
                restore, restore / open, same ? "match" : "DIFFER");
    return same ? 0 : 1;
}

// What one insertion of that many megabytes, as a paste makes it, adds to the process's peak
// memory, with the journal on or off; the difference is the journal's share.
int Insert(int argc, char** argv, long megabytes, bool journalOn) {
    TApplication application(argc, argv);
    StartWindows();
    QTemporaryDir folder;
    std::unique_ptr<UnsavedTextJournal> journal;
    if (journalOn) {
        journal = std::make_unique<UnsavedTextJournal>(*Form1, folder.path().toStdString());
    }
    std::string bytes;
    const std::size_t size = static_cast<std::size_t>(megabytes) << 20;
    bytes.reserve(size);
    const std::string line(78, 'x');
    while (bytes.size() + line.size() + 2 <= size) {
        bytes += line + "\r\n";
    }
    const long before = PeakMegabytes();
    Form1->RichEdit1->View().Replace(0, 0, bytes);
    QTest::qWait(1500); // the journal on the disk
    const long after = PeakMegabytes();
    std::printf(
        "journal %s\ninsert %ld MB: peak %ld MB before, %ld MB after, %.2f x the insertion\n",
        journalOn ? "on" : "off", megabytes, before, after,
        static_cast<double>(after - before) / static_cast<double>(megabytes));
    return 0;
}

// Whether the saved file is the rotation of the input; the saved file goes when it is.
bool SavedRight(const std::string& input, const std::string& output) {
    std::string expected = Normalised(ReadFileBytes(input));
    Rot13Text(expected.data(), expected.size(), false);
    const bool savedRight = ReadFileBytes(output) == expected;
    if (savedRight) {
        std::remove(output.c_str());
    }
    std::printf("saved bytes %s\n", savedRight ? "match" : "DIFFER");
    return savedRight;
}

int Run(int argc, char** argv, const std::string& input, bool journalOn, bool onlyOpenRot13Save) {
    TApplication application(argc, argv);
    StartWindows();
    QTemporaryDir folder;
    std::unique_ptr<UnsavedTextJournal> journal;
    if (journalOn) {
        journal = std::make_unique<UnsavedTextJournal>(*Form1, folder.path().toStdString());
    }
    const auto trigger = [](const char* item) {
        Trigger(item);
    };
    const std::string output = input + ".rot13.txt";
    std::remove(output.c_str()); // left by a run that was stopped; Save would ask to replace it

    double openStall = 0;
    const double open = Seconds([&] {
        openStall = LongestStall(
            [&] {
                ConfirmNextFileDialog(input);
                trigger("ActionOpen1");
            },
            0);
    });
    const QString readAs = EncodingName(Form1->RichEdit1->Document().Encoding());
    const double rot13 = Seconds([&] { trigger("ActionRot131"); });
    const double save = Seconds([&] {
        ConfirmNextFileDialog(output);
        trigger("ActionSave1");
    });
    const long peakOfTheWork = PeakMegabytes();
    // Printed at once, so that they stand even where a later step stops the run.
    std::printf("read as %s\n", readAs.toUtf8().constData());
    std::printf("open %.3f s\nrot13 %.3f s\nsave %.3f s\nopen+rot13+save %.3f s\n", open, rot13,
                save, open + rot13 + save);
    std::printf("open+rot13+save peak %ld MB\n", peakOfTheWork);
    std::fflush(stdout);
    if (onlyOpenRot13Save) {
        return SavedRight(input, output) ? 0 : 1;
    }
    TextView& view = Form1->RichEdit1->View();
    const std::string run = TypingRun(view, "typing-run", Prose(10000)) +
                            TypingRun(view, "typing-one-line-run", std::string(10000, 'x'));
    const std::string places = TypingAndQueries(view);
    const double wrapStall =
        LongestStall([] { Form1->ToolButton_WordWrap->Button()->click(); }, 3000);
    // From the start straight to the end of the text while the lines are being wrapped.
    Form1->ToolButton_WordWrap->Button()->click();
    view.MoveCaretTo(0);
    QApplication::processEvents();
    const double wrapEndStall = LongestStall(
        [&view] {
            Form1->ToolButton_WordWrap->Button()->click();
            QTest::keyClick(&view.Widget(), Qt::Key_End, Qt::ControlModifier);
        },
        3000);
    // A whole-text command while the lines wrap.
    const double rot47 = Seconds([&] { trigger("ActionRot471"); });
    const double unwrap = Seconds([] { Form1->ToolButton_WordWrap->Button()->click(); });
    // The whole text selected costs what the whole-text command costs; a key right after it is
    // typed at the end.
    // In the view's own positions: a text in an East Asian page tells its length in the page's
    // bytes.
    view.Select({0, view.Length()});
    const double rot13Selection = Seconds([&] { trigger("ActionRot13Selection1"); });
    view.MoveCaretTo(view.Length());
    const double keyAfterSelection = Seconds([&view] {
        QTest::keyClick(&view.Widget(), Qt::Key_X);
        QApplication::processEvents();
    });
    const long peak = PeakMegabytes(); // before the check below reads files of its own

    std::printf("accessibility bridge %s\n", QAccessible::isActive() ? "on" : "off");
    std::printf("journal %s\n", journalOn ? "on" : "off");
    std::printf("open longest stall %.3f s (%.2f of the open)\n", openStall, openStall / open);
    std::printf("%s%swordwrap longest stall %.3f s\n", run.c_str(), places.c_str(), wrapStall);
    std::printf("wordwrap then ctrl+end longest stall %.3f s\n", wrapEndStall);
    std::printf("wordwrap off %.3f s\nrot47 with wordwrap on %.3f s\nfinal peak %ld MB\n", unwrap,
                rot47, peak);
    std::printf("rot13 selection of the whole text %.3f s (%.2f of rot13)\nkey after it %.4f s\n",
                rot13Selection, rot13Selection / rot13, keyAfterSelection);
    return SavedRight(input, output) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--generate") == 0) {
        Generate(argv[2], std::atol(argv[3]), argv[4]);
        return 0;
    }
    if (argc == 3 && (std::strcmp(argv[1], "--insert") == 0 ||
                      std::strcmp(argv[1], "--insert-no-journal") == 0)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return Insert(argc, argv, std::atol(argv[2]), std::strcmp(argv[1], "--insert") == 0);
    }
    const bool option = argc == 3 && argv[1][0] == '-';
    if (argc != 2 && !option) {
        std::fprintf(stderr,
                     "usage: %s --generate <file> <MB> "
                     "<lf|crlf|mixed|utf8|oneline|cp1252|cp1251|cp932|gb18030> | %s "
                     "[--no-journal | --recover | --open-rot13-save] <file>\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::string input = argv[argc - 1];
    if (option && std::strcmp(argv[1], "--recover") == 0) {
        return Recover(argc, argv, input);
    }
    const bool named = option && std::strcmp(argv[1], "--open-rot13-save") == 0;
    return Run(argc, argv, input, !(option && std::strcmp(argv[1], "--no-journal") == 0), named);
}
