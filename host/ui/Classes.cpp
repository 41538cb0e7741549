// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventData.h"
#include "host/ui/EventSystem.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/Graphic.h"
#include "host/ui/InputField.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Outline.h"
#include "host/ui/RecyclingListItem.h"
#include "host/ui/RecyclingListView.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Selectable.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/UIBehaviour.h"

// Each line pairs with a HOST_CLASS in one of the headers included above, so a new class needs
// that declaration, its header in the include list and a line here. One header can account for
// several lines: Canvas.h alone brings Canvas, CanvasGroup and CanvasScaler. The lines stand
// outside any namespace, which is why each name carries its host:: prefix. Their order does not
// put bases first, since Button comes before Selectable and Image before MaskableGraphic. Keep
// these lines in a source file, because in a header they would be expanded again in each unit that
// includes it.
HOST_CLASS_DEFINE(host::AxisEventData)
HOST_CLASS_DEFINE(host::BaseEventData)
HOST_CLASS_DEFINE(host::Button)
HOST_CLASS_DEFINE(host::Canvas)
HOST_CLASS_DEFINE(host::CanvasGroup)
HOST_CLASS_DEFINE(host::CanvasScaler)
HOST_CLASS_DEFINE(host::ContentSizeFitter)
HOST_CLASS_DEFINE(host::Dropdown)
HOST_CLASS_DEFINE(host::EventSystem)
HOST_CLASS_DEFINE(host::EventTrigger)
HOST_CLASS_DEFINE(host::GradientEffect)
HOST_CLASS_DEFINE(host::Graphic)
HOST_CLASS_DEFINE(host::Image)
HOST_CLASS_DEFINE(host::InputField)
HOST_CLASS_DEFINE(host::PointerEventData)
HOST_CLASS_DEFINE(host::RawImage)
HOST_CLASS_DEFINE(host::RecyclingListClickListener)
HOST_CLASS_DEFINE(host::RecyclingListItem)
HOST_CLASS_DEFINE(host::RecyclingListView)
HOST_CLASS_DEFINE(host::ScrollRect)
HOST_CLASS_DEFINE(host::Slider)
HOST_CLASS_DEFINE(host::Text)
HOST_CLASS_DEFINE(host::Toggle)
HOST_CLASS_DEFINE(host::ToggleGroup)
HOST_CLASS_DEFINE(host::GridLayoutGroup)
HOST_CLASS_DEFINE(host::HorizontalLayoutGroup)
HOST_CLASS_DEFINE(host::LayoutElement)
HOST_CLASS_DEFINE(host::LayoutGroup)
HOST_CLASS_DEFINE(host::MaskableGraphic)
HOST_CLASS_DEFINE(host::Scrollbar)
HOST_CLASS_DEFINE(host::Selectable)
HOST_CLASS_DEFINE(host::Shadow)
HOST_CLASS_DEFINE(host::UIBehaviour)
HOST_CLASS_DEFINE(host::VerticalLayoutGroup)
HOST_CLASS_DEFINE(host::Outline)
