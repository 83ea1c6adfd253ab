#include "ui/rejestr_formularzy.h"

namespace ui {

namespace {
std::vector<RegisteredForm>& Registry() {
  static auto* v = new std::vector<RegisteredForm>;  // filled before main, read by tests
  return *v;
}
}  // namespace

FormRegistration::FormRegistration(std::string program, std::string className, FormFactory make) {
  Registry().push_back({std::move(program), std::move(className), std::move(make)});
}

const std::vector<RegisteredForm>& RegisteredForms() { return Registry(); }

}  // namespace ui
