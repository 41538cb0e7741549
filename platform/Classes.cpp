// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "platform/ClickHref.h"
#include "platform/UICopyToClipboard.h"
#include "platform/UIPrivacyBySDK.h"
#include "platform/WebURLWnd.h"

HOST_CLASS_DEFINE(ChangeWindowTitle)
HOST_CLASS_DEFINE(ClickHref)
HOST_CLASS_DEFINE(ClickTest)
HOST_CLASS_DEFINE(UICopyToClipboard)
HOST_CLASS_DEFINE(UIPrivacyBySDK)
HOST_CLASS_DEFINE(WebURLWnd)
