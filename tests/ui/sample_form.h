#pragma once
// A small program on the form model, shared by the ui and qt tests: a splash on a
// 4-second timer, a menu with Greek letters, a prompt box confirmed with Enter, a key
// line that ends the program on Esc, a command that fails and one that starts a report.
#include <stdexcept>
#include <string>

#include "ui/form.h"
#include "ui/keys.h"

namespace tkz::ui::testing {

class SampleForm : public Form {
public:
    int windowClicks = 0;
    std::string lastMove;
    bool launched = false;

    void onStart() override {
        setCaption("    Prova");
        addControl("Command1", {.03, .10, .18, .05}, "apri file").font = {"Times New Roman", 12,
                                                                          true};
        addControl("Command2", {.22, .10, .18, .05}, "errore");
        addControl("Command3", {.41, .10, .18, .05}, "stampa italiano");
        Control& banner = addControl("Command14", {.17143, .24, .65714, .051}, "T K Z");
        banner.font = {"Arial", 18, true};
        addControl("Label1", {.10, .22, .80, .04}, "Numero di denti:").visible = false;
        addControl("Label2", {.10, .70, .80, .04});
        addControl("Text1", {.09, .25, .82, .03}).visible = false;
        addControl("Text88", {.10, .99, .80, 1e-5});
        setFocus("Text88");

        TextArea& a = textArea();
        a.setScale(0, 0, 210, 148.5);
        a.clear();
        a.setDrawWidth(2);
        a.setForeColor(rgb(150, 255, 255));
        a.setBackColor(kBlack);
        a.box(10, 10, 200, 138.5);
        a.fillBox(31, 35, 179, 113.5, rgb(0, 0, 200));
        a.setForeColor(rgb(255, 240, 0));
        a.box(31, 35, 179, 113.5);
        a.line(31, 60, 179, 60);
        startTimer(1, 4000);
    }

    void onTimer(int id) override {
        if (id != 1) return;
        stopTimer(1);
        command(14).visible = false;
        drawMenu();
    }

    void onClick(const std::string& name) override {
        if (name == "window") {
            ++windowClicks;
        } else if (name == "Command1") {
            label(1).visible = true;
            textBox(1).visible = true;
            textBox(1).text.clear();
            setFocus("Text1");
        } else if (name == "Command2") {
            throw std::runtime_error("guasto nel gestore");
        } else if (name == "Command3") {
            launched = launch("Vuvori.exe");
            label(2).text = launched ? "stampa avviata" : "stampa non avviata";
            setFocus("Text88");
        }
    }

    void onKey(const std::string& name, int& key) override {
        if (name == "Text1") {
            if (key == ',') key = '.';  // the box shows a decimal point
            if (key == 'x') key = 0;    // and refuses letters x
            if (key == kKeyEnter) {
                textArea().setFont({"Times New Roman", 14, true});
                textArea().textAt(0, 80, "z1 = " + textBox(1).text);
                label(1).visible = false;
                textBox(1).visible = false;
                setFocus("Text88");
            }
        } else if (name == "Text88" && key == kKeyEsc) {
            quit(0);
        }
    }

    void onMove(const std::string& name) override { lastMove = name; }

    void drawMenu() {
        TextArea& a = textArea();
        a.setBackColor(kWindowFace);
        a.setForeColor(kBlack);
        a.setScale(-10, 0, 210, 125);
        a.clear();
        a.setFont({"Times New Roman", 14, true});
        a.setCurrent(0, 40);
        a.print("Modulo normale mn = 4");
        a.printRun("Angolo ");
        a.printSymbolRun("a");
        a.printRun(" = 20°,  ");
        a.printSymbolRun("b");
        a.print(" = 15°");
        a.setFont({"MS Sans Serif", 12, false});
        a.textAt(0, 55, "Radice ");
        a.printSymbolRun("\xD6");
        a.printRun("2,  S ");
        a.printSymbolRun("\xB3");
        a.printRun(" 1,2");
        a.line(-3, 62, 157, 62);
    }
};

}  // namespace tkz::ui::testing
