/*
 * Hands a notification to the page's service worker from the browser's main thread, or writes it
 * to the log when that route is closed.
 */
#include "platform/web/browser_notification_presenter.h"

#include <emscripten.h>

#include "platform/core/log.h"

namespace Platform {

void BrowserNotificationPresenter::Show(const std::string& title, const std::string& text) {
  // The strings are copied out before the promise callback runs, since the pointers are only good
  // during this call.
  const int shown = MAIN_THREAD_EM_ASM_INT(
      {
        if (typeof Notification == 'undefined' || Notification.permission != 'granted' ||
            !navigator.serviceWorker) return 0;
        const title = UTF8ToString($0);
        const body = UTF8ToString($1);
        navigator.serviceWorker.ready.then(registration =>
            registration.showNotification(title, {body: body, icon: 'icon-192.png'}));
        return 1;
      },
      title.c_str(), text.c_str());
  if (!shown) Log("Notification: " + title + " | " + text);
}

}  // namespace Platform
