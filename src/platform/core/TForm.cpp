/*
 * Supplies what components find when their climb ends at this form.
 */
#include "TForm.h"

namespace karvelin {

TForm::TForm(TComponent* owner, TScheduler* scheduler) : TWinControl(owner) {
  SetScheduler(scheduler);
  SetChangeFanOut(&FChanges);
}

}  // namespace karvelin
