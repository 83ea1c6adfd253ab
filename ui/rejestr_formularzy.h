#pragma once
// The registry of forms: each form (described or placed by its program)
// registers, beside its code, how to make it for display with the least
// state it needs. A test enumerates the registry (every program's forms)
// and shows each in real widgets to check that it fits its screen without
// scrolling, no text is cut and no control overlaps another; nothing else
// reads it.
//
//   const ui::FormRegistration kTFormRozdziel{"wspólne", "TFormRozdziel", [] {
//     return ui::MakeSample<OtoczenieWydruku>([](OtoczenieWydruku& o) {
//       return std::make_unique<TFormRozdziel>(o);
//     });
//   }};
//
// A form that needs program state (Edytor&, Wyniki&) makes it in its sample:
// the state is built first and lives as long as the form. A sample may also
// bring the form into the state it shows when the user meets it (a chosen
// page, a panel the program shows) before it hands the form back; the test
// shows the form as its program does, which fires its OnShow and
// OnActivate.
// The registration objects live in the programs' libraries, so a test that
// enumerates them links those libraries whole (qd6_link_whole).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/formularz.h"

namespace ui {

// A form made for display, with the state it refers to.
class FormSample {
 public:
  virtual ~FormSample() = default;
  virtual Form& Get() = 0;
};

using FormFactory = std::function<std::unique_ptr<FormSample>()>;

struct RegisteredForm {
  std::string Program;    // the program whose form it is ("Tobrin6", "Varnel6", "wspólne" for shared dialogs)
  std::string ClassName;  // the form's class, with what distinguishes a variant ("TFormOtuliny/tarcza")
  FormFactory Make;
};

// Registers a form at static initialisation.
class FormRegistration {
 public:
  FormRegistration(std::string program, std::string className, FormFactory make);
};

// Every registered form, in the order of registration.
const std::vector<RegisteredForm>& RegisteredForms();

// A sample of a form that needs state: the state is made first (value
// initialised), then the form from it.
template <class State>
class StateSample : public FormSample {
 public:
  State state{};
  std::unique_ptr<Form> form;
  Form& Get() override { return *form; }
};

template <class State, class Make>
std::unique_ptr<FormSample> MakeSample(Make make) {
  auto s = std::make_unique<StateSample<State>>();
  s->form = make(s->state);
  return s;
}

// A sample of a form that needs nothing.
template <class F>
std::unique_ptr<FormSample> MakeSample() {
  struct Plain : FormSample {
    F form;
    Form& Get() override { return form; }
  };
  return std::make_unique<Plain>();
}

}  // namespace ui
