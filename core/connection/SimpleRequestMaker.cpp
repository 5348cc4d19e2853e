/*
 * Sends single web requests, each from a fresh game object that carries one SimpleRequestMaker
 * component. The static entry points put together the address and form, create the object and hand
 * over to Init or InitPost, which build the request and start Run as a routine on that component.
 * Run waits for the answer, marks the object for removal and calls at most one of the two
 * callbacks.
 */
#include "core/connection/SimpleRequestMaker.h"

#include "core/connection/FormFactory.h"
#include "engine/object/GameObject.h"

void SimpleRequestMaker::MakeRequest(const std::string& mainUrl, const std::string& requestUrl,
                                     const RequestParameters& parameters, OnSuccess onSuccess,
                                     OnError onError, bool forceNoForm) {
    auto* maker = Engine::GameObject::Create("Request:" + requestUrl)->AddComponent<SimpleRequestMaker>();
    std::string url = mainUrl + requestUrl;
    if (!parameters.empty()) {
        url.append("?").append(ParametersToString(parameters));
    }
    maker->Init(url, std::move(onSuccess), std::move(onError), forceNoForm);
}

void SimpleRequestMaker::MakePost(const std::string& mainUrl, const std::string& requestUrl,
                                  const RequestParameters& parameters, const std::string& fileData,
                                  OnSuccess onSuccess, OnError onError) {
    Engine::WWWForm form = FormFactory::CreateBasicWWWForm();
    for (const auto& [name, value] : parameters) {
        form.AddField(name, value);
    }
    form.AddField("data", fileData);
    MakePost(mainUrl + requestUrl, form, std::move(onSuccess), std::move(onError));
}

// The form goes out as given: the common fields are present only if the caller has put them in, as
// the overload above does.
void SimpleRequestMaker::MakePost(const std::string& url, const Engine::WWWForm& form, OnSuccess onSuccess,
                                  OnError onError) {
    auto* maker = Engine::GameObject::Create("Post:" + url)->AddComponent<SimpleRequestMaker>();
    maker->InitPost(form, url, std::move(onSuccess), std::move(onError));
}

std::string SimpleRequestMaker::ParametersToString(const RequestParameters& parameters) {
    return EncodeQuery(parameters);
}

void SimpleRequestMaker::Init(const std::string& url, OnSuccess onSuccess, OnError onError,
                              bool forceNoForm) {
    // Parameters stay in the address in both cases, so the POST body holds only the common form.
    Engine::WebRequestPtr request = forceNoForm
                                        ? Engine::WebRequest::Get(url)
                                        : Engine::WebRequest::Post(url, FormFactory::CreateBasicWWWForm());
    StartRoutine(Run(std::move(request), std::move(onSuccess), std::move(onError)));
}

void SimpleRequestMaker::InitPost(const Engine::WWWForm& form, const std::string& url, OnSuccess onSuccess,
                                  OnError onError) {
    StartRoutine(Run(Engine::WebRequest::Post(url, form), std::move(onSuccess), std::move(onError)));
}

// The arguments are taken by value so that the routine owns them while it is suspended; references
// could dangle once Init or InitPost has returned.
Engine::Routine SimpleRequestMaker::Run(Engine::WebRequestPtr request, OnSuccess onSuccess, OnError onError) {
    co_await request->SendWebRequest();
    // Removed at the end of the frame, after the callback below.
    Engine::Destroy(gameObject());
    if (request->error().empty()) {
        // Callbacks are optional, and calling an empty std::function would throw
        // std::bad_function_call.
        if (onSuccess) {
            onSuccess(request);
        }
    } else if (onError) {
        onError(request->error());
    }
}
